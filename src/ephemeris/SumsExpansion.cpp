#include "ephemeris/SumsExpansion.h"

#include <cmath>

namespace mirato {
namespace {

constexpr double DAYS_PER_CENTURY = 36525;

constexpr double Factorial(int n) { return n <= 1 ? 1 : n * Factorial(n - 1); }

}  // namespace

// Horner's rule on two series at once, each lane's arithmetic that of a double, unrolled.
BothSums SumsExpansion::At(double days) const {
  using Lanes = double __attribute__((vector_size(16)));
  Lanes sum[3];
#pragma GCC unroll 3
  for (int p = 0; p < 3; ++p) {
    sum[p] =
        Lanes{coefficients[2 * p][EXPANSION_DEGREE], coefficients[2 * p + 1][EXPANSION_DEGREE]};
  }
#pragma GCC unroll 8
  for (int k = EXPANSION_DEGREE - 1; k >= 0; --k) {
#pragma GCC unroll 3
    for (int p = 0; p < 3; ++p) {
      sum[p] = Lanes{coefficients[2 * p][k], coefficients[2 * p + 1][k]} + days * sum[p];
    }
  }
  return {{sum[0][0], sum[0][1], sum[1][0]}, {sum[1][1], sum[2][0], sum[2][1]}};
}

BothSums SumsExpansion::AtSeriesBySeries(double days) const {
  double s[6];
  for (int i = 0; i < 6; ++i) {
    const auto& c = coefficients[i];
    double sum = c[EXPANSION_DEGREE];
    for (int k = EXPANSION_DEGREE - 1; k >= 0; --k) sum = c[k] + days * sum;
    s[i] = sum;
  }
  return {{s[0], s[1], s[2]}, {s[3], s[4], s[5]}};
}

void SumsExpansion::Prepare() {
  const double centuries = std::fabs(t) + NEAR_DAYS / DAYS_PER_CENTURY;
  for (int i = 0; i < 6; ++i) {
    const SeriesRemainder& b = remainders[i];
    nearLagrange[i] =
        (b.highest + b.highestTimesT * centuries + b.belowOfT) / Factorial(EXPANSION_DEGREE + 1);
    nearCurve[i] = (b.curve + b.curveTimesT * centuries) / 2;
  }
  prepared = true;
}

BothSums SumsExpansion::Remainder(double days) const {
  const double d = std::fabs(days);
  static_assert(EXPANSION_DEGREE == 7, "d^8 by three squarings");
  if (prepared && d <= NEAR_DAYS) {
    const double d2 = d * d, d4 = d2 * d2, d8 = d4 * d4;
    double r[6];
#pragma GCC unroll 6
    for (int i = 0; i < 6; ++i) {
      // Above the factors at d's own |T|; the rounding of the product inside the slack.
      r[i] = nearLagrange[i] * d8 + nearCurve[i] * d2 + remainders[i].slack;
    }
    return {{r[0], r[1], r[2]}, {r[3], r[4], r[5]}};
  }
  const double centuries = std::fabs(t) + d / DAYS_PER_CENTURY;
  double dn = 1;
  for (int k = 0; k <= EXPANSION_DEGREE; ++k) dn *= d;
  const double lagrange = dn / Factorial(EXPANSION_DEGREE + 1), curve = d * d / 2;
  double r[6];
  for (int i = 0; i < 6; ++i) {
    const SeriesRemainder& b = remainders[i];
    r[i] = (b.highest + b.highestTimesT * centuries + b.belowOfT) * lagrange +
           (b.curve + b.curveTimesT * centuries) * curve + b.slack;
  }
  return {{r[0], r[1], r[2]}, {r[3], r[4], r[5]}};
}

}  // namespace mirato

#include "ephemeris/SeriesRates.h"

#include <span>

#include "ephemeris/MoonSeries.h"
#include "ephemeris/SeriesTerm.h"
#include "ephemeris/SunSeries.h"

namespace mirato {
namespace {

using namespace series_tables;

constexpr double RADIANS_PER_DEGREE = 3.141592653589793 / 180;
constexpr double DAYS_PER_CENTURY = 36525;

constexpr double Magnitude(double x) { return x < 0 ? -x : x; }

// A series' bound is a0 + a1 |T| + a2 T^2: each term's angle turns at most A + B |T| radians a
// day (B from the quadratic coefficients), a term times T adds |c| / 36525 and is |T| times
// larger.
struct RatePolynomial {
  double a0, a1, a2;
  constexpr double At(double centuries) const { return a0 + (a1 + a2 * centuries) * centuries; }
};

template <std::size_t N>
constexpr RatePolynomial RateOf(const SeriesTerm (&terms)[N]) {
  RatePolynomial rate{0, 0, 0};
  for (const SeriesTerm& term : terms) {
    if (term.kind == TermKind::Constant) continue;
    double a = 0, b = 0;
    for (int j = 0; j < SERIES_ARGUMENT_COUNT; ++j) {
      const double k = Magnitude(term.multiples[j]);
      a += k * Magnitude(ARGUMENT_LINEAR_RATES[j]) * RADIANS_PER_DEGREE / DAYS_PER_CENTURY;
      b += k * 2 * Magnitude(ARGUMENT_QUADRATIC_RATES[j]) * RADIANS_PER_DEGREE / DAYS_PER_CENTURY;
    }
    const double c = Magnitude(term.coefficient);
    if (term.timesT) {
      rate.a0 += c / DAYS_PER_CENTURY;
      rate.a1 += c * a;
      rate.a2 += c * b;
    } else {
      rate.a0 += c * a;
      rate.a1 += c * b;
    }
  }
  return rate;
}

// The same for the second derivative, a cubic in |T|.
struct CubicPolynomial {
  double a0, a1, a2, a3;
  constexpr double At(double t) const { return a0 + (a1 + (a2 + a3 * t) * t) * t; }
};

template <std::size_t N>
constexpr CubicPolynomial AccelerationOf(const SeriesTerm (&terms)[N]) {
  CubicPolynomial rate{0, 0, 0, 0};
  for (const SeriesTerm& term : terms) {
    if (term.kind == TermKind::Constant) continue;
    double a = 0, b = 0, d = 0;  // theta' <= a + b |T|, |theta''| <= d
    for (int j = 0; j < SERIES_ARGUMENT_COUNT; ++j) {
      const double k = Magnitude(term.multiples[j]);
      a += k * Magnitude(ARGUMENT_LINEAR_RATES[j]) * RADIANS_PER_DEGREE / DAYS_PER_CENTURY;
      b += k * 2 * Magnitude(ARGUMENT_QUADRATIC_RATES[j]) * RADIANS_PER_DEGREE / DAYS_PER_CENTURY;
      d += k * 2 * Magnitude(ARGUMENT_QUADRATIC_RATES[j]) * RADIANS_PER_DEGREE /
           (DAYS_PER_CENTURY * DAYS_PER_CENTURY);
    }
    const double c = Magnitude(term.coefficient);
    // theta'^2 + |theta''| <= (a^2 + d) + 2ab |T| + b^2 T^2.
    if (term.timesT) {
      rate.a0 += 2 * c * a / DAYS_PER_CENTURY;
      rate.a1 += c * (2 * b / DAYS_PER_CENTURY + a * a + d);
      rate.a2 += c * 2 * a * b;
      rate.a3 += c * b * b;
    } else {
      rate.a0 += c * (a * a + d);
      rate.a1 += c * 2 * a * b;
      rate.a2 += c * b * b;
    }
  }
  return rate;
}

constexpr CubicPolynomial MOON_V2 = AccelerationOf(MOON_V_SERIES);
constexpr CubicPolynomial MOON_U2 = AccelerationOf(MOON_U_SERIES);
constexpr CubicPolynomial MOON_W2 = AccelerationOf(MOON_W_SERIES);
constexpr CubicPolynomial SUN_V2 = AccelerationOf(SUN_V_SERIES);
constexpr CubicPolynomial SUN_U2 = AccelerationOf(SUN_U_SERIES);
constexpr CubicPolynomial SUN_W2 = AccelerationOf(SUN_W_SERIES);

constexpr RatePolynomial MOON_V = RateOf(MOON_V_SERIES), MOON_U = RateOf(MOON_U_SERIES),
                         MOON_W = RateOf(MOON_W_SERIES), SUN_V = RateOf(SUN_V_SERIES),
                         SUN_U = RateOf(SUN_U_SERIES), SUN_W = RateOf(SUN_W_SERIES);

}  // namespace

SeriesRates MoonSeriesRates(double centuries) {
  return {MOON_V.At(centuries), MOON_U.At(centuries), MOON_W.At(centuries)};
}

SeriesRates SunSeriesRates(double centuries) {
  return {SUN_V.At(centuries), SUN_U.At(centuries), SUN_W.At(centuries)};
}

SeriesRates MoonSeriesAccelerations(double centuries) {
  return {MOON_V2.At(centuries), MOON_U2.At(centuries), MOON_W2.At(centuries)};
}

SeriesRates SunSeriesAccelerations(double centuries) {
  return {SUN_V2.At(centuries), SUN_U2.At(centuries), SUN_W2.At(centuries)};
}

}  // namespace mirato

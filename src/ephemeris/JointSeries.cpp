#include "ephemeris/JointSeries.h"

#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace mirato {
namespace {

using namespace joint_series;

constexpr MultiplePlan MULTIPLES = PLAN.multiples;

// A sine and cosine in one register of two lanes, each lane's arithmetic that of a double.
using SinCosLanes = double __attribute__((vector_size(16)));
inline SinCosLanes Lanes(const SinCos& x) {
  SinCosLanes lanes;
  std::memcpy(&lanes, &x, sizeof lanes);
  return lanes;
}

// sin(p + q) = p.sin q.cos + p.cos q.sin and cos(p + q) = p.cos q.cos - p.sin q.sin, both
// products of each formed together in the two lanes.
inline double SineOfSum(const SinCos& p, const SinCos& q) {
  const SinCosLanes b = Lanes(q);
  const SinCosLanes x = Lanes(p) * __builtin_shufflevector(b, b, 1, 0);
  return x[0] + x[1];
}
inline double CosineOfSum(const SinCos& p, const SinCos& q) {
  const SinCosLanes x = Lanes(p) * Lanes(q);
  return x[1] - x[0];
}

// The value FIRST_TERM_VALUE + I from the multiples and the partial products.
template <int I>
double FormedValue(const SinCos* table) {
  constexpr Job job = PLAN.values[I];
  const auto& g = PLAN.valueGroups;
  if constexpr (I < g[1]) {
    return table[job.left].sin;
  } else if constexpr (I < g[2]) {
    return table[job.left].cos;
  } else if constexpr (I < g[3]) {
    return SineOfSum(table[job.left], table[job.right]);
  } else {
    return CosineOfSum(table[job.left], table[job.right]);
  }
}

// The derivative of value FIRST_TERM_VALUE + I by its angle: the cosine of a sine, minus the sine
// of a cosine.
template <int I>
double DerivativeByAngle(const SinCos* table) {
  constexpr Job job = PLAN.values[I];
  const auto& g = PLAN.valueGroups;
  if constexpr (I < g[1]) {
    return table[job.left].cos;
  } else if constexpr (I < g[2]) {
    return -table[job.left].sin;
  } else if constexpr (I < g[3]) {
    return CosineOfSum(table[job.left], table[job.right]);
  } else {
    return -SineOfSum(table[job.left], table[job.right]);
  }
}

template <int BODY>
constexpr const auto& BodyRows() {
  if constexpr (BODY == 0) {
    return PLAN.moonRows;
  } else {
    return PLAN.sunRows;
  }
}

// One term of row R of a body's series S added to its sum: (coefficient [times T]) times the
// value, the value formed here at its first use (and kept for the expansion). c * 1 is c exactly,
// so the factor is that of the series summed alone; the padding adds nothing.
template <int BODY, std::size_t R, int S>
void AddTerm(double& sum, const SinCos* table, double* values, double t) {
  constexpr SumTerm term = BodyRows<BODY>()[R][S];
  if constexpr (term.value != ZERO_VALUE) {
    double value = 1;
    if constexpr (term.formsValue) {
      value = values[term.value] = FormedValue<term.value - FIRST_TERM_VALUE>(table);
    } else if constexpr (term.value != ONE_VALUE) {
      value = values[term.value];
    }
    const double factor = term.timesT ? term.coefficient * t : term.coefficient;
    sum += factor * value;
  }
}

// The three sums of a body side by side, written out term by term from the plan at compile time,
// so that no index is read at run time and the additions need not wait for all the values.
template <int BODY, std::size_t... R>
UvwSums SumRows(const SinCos* table, double* values, double t, std::index_sequence<R...>) {
  double v = 0, u = 0, w = 0;
  ((AddTerm<BODY, R, 0>(v, table, values, t), AddTerm<BODY, R, 1>(u, table, values, t),
    AddTerm<BODY, R, 2>(w, table, values, t)),
   ...);
  return {v, u, w};
}

// The expansion's derivatives in pairs of lanes: pair p holds the (2p + 1)-th and (2p + 2)-th.
static_assert(EXPANSION_DEGREE % 2 == 1, "the derivatives go in pairs");
constexpr int DERIVATIVE_PAIRS = (EXPANSION_DEGREE + 1) / 2;
using Pairs = SinCosLanes[DERIVATIVE_PAIRS];

// 1 / k! for k up to the degree (multiplied by rather than divided by: the expansion's slack
// covers the rounding).
constexpr std::array<double, EXPANSION_DEGREE + 1> INVERSE_FACTORIALS = [] {
  std::array<double, EXPANSION_DEGREE + 1> inverse{};
  double factorial = 1;
  for (int k = 0; k <= EXPANSION_DEGREE; ++k) {
    factorial *= k > 0 ? k : 1;
    inverse[k] = 1 / factorial;
  }
  return inverse;
}();

// One term of row R of a body's series S to the sums of its derivatives: (coefficient [times
// T0]) times omega^k g_k, formed here from the value g, its derivative by its angle g1 and the
// angle's rate omega; the padding and the constant add nothing.
template <int BODY, std::size_t R, int S>
void AddDerivatives(Pairs& sums, const SinCos* table, const double* values, double t) {
  constexpr SumTerm term = BodyRows<BODY>()[R][S];
  if constexpr (term.value >= FIRST_TERM_VALUE) {
    const double c = term.timesT ? term.coefficient * t : term.coefficient;
    constexpr double linear = PLAN.rateLinear[term.value];
    constexpr double quadratic = PLAN.rateQuadratic[term.value];
    const double omega = linear + quadratic * t;
    const double minusSquare = -omega * omega;
    const double g1 = DerivativeByAngle<term.value - FIRST_TERM_VALUE>(table);
    SinCosLanes p = SinCosLanes{omega * g1, minusSquare * values[term.value]} * c;
    sums[0] += p;
    for (int i = 1; i < DERIVATIVE_PAIRS; ++i) {
      p = p * minusSquare;
      sums[i] += p;
    }
  }
}

// The Taylor coefficients of a body's three series without their parts from T's own rise: a term
// c g(theta0 + omega d) (c times T0 for a term times T) gives c omega^k g_k / k! to the k-th,
// g_k the k-th derivative of g by its angle, from each value's power[v] = omega^k g_k; written
// out term by term from the plan like the sums.
template <int BODY, std::size_t... R>
void ExpandRows(const SinCos* table, const double* values, double t,
                std::array<double, EXPANSION_DEGREE + 1>* coefficients, std::index_sequence<R...>) {
  Pairs v{}, u{}, w{};
  ((AddDerivatives<BODY, R, 0>(v, table, values, t),
    AddDerivatives<BODY, R, 1>(u, table, values, t),
    AddDerivatives<BODY, R, 2>(w, table, values, t)),
   ...);
  const Pairs* sums[3] = {&v, &u, &w};
#pragma GCC unroll 3
  for (int s = 0; s < 3; ++s) {
#pragma GCC unroll 7
    for (int k = 1; k <= EXPANSION_DEGREE; ++k) {
      coefficients[s][k] = (*sums[s])[(k - 1) / 2][(k - 1) % 2] * INVERSE_FACTORIALS[k];
    }
  }
}

// What the terms times T add from T's own rise: a term c T g, T rising by 1 / 36525 a day, adds
// (c / 36525) omega^(k-1) g_(k-1) / (k-1)! to the k-th coefficient (g_0 = g, g_1 its derivative
// by its angle, g_(k+2) = -g_k).
template <int I>
void AddRiseOfT(const SinCos* table, const double* values, double t, SumsExpansion& expansion) {
  constexpr TimesTTerm term = PLAN.timesTTerms[I];
  const double r = term.coefficient / DAYS_PER_CENTURY;
  auto& c = expansion.coefficients[term.series];
  const double omega = PLAN.rateLinear[term.value] + PLAN.rateQuadratic[term.value] * t;
  double even = values[term.value];
  double odd = omega * DerivativeByAngle<term.value - FIRST_TERM_VALUE>(table);
  c[1] += r * even;
#pragma GCC unroll 6
  for (int k = 2; k <= EXPANSION_DEGREE; ++k) {
    const bool fromOdd = k % 2 == 0;
    c[k] += r * (fromOdd ? odd : even) * INVERSE_FACTORIALS[k - 1];
    if (fromOdd) {
      even = -omega * omega * even;
    } else {
      odd = -omega * omega * odd;
    }
  }
}

template <std::size_t... I>
void AddRisesOfT(const SinCos* table, const double* values, double t, SumsExpansion& expansion,
                 std::index_sequence<I...>) {
  (AddRiseOfT<I>(table, values, t, expansion), ...);
}

}  // namespace

JointSeries::JointSeries(double mjd) : arguments_(m8800(CenturiesSince1900(mjd))) {
  values_[ZERO_VALUE] = 0;
  values_[ONE_VALUE] = 1;
  FormMultiples<MULTIPLES>(arguments_, table_);
#pragma GCC unroll 64
  for (int i = 0; i < PLAN.productCount; ++i) {
    const Job& job = PLAN.products[i];
    table_[job.target] = AngleSum(table_[job.left], table_[job.right]);
  }
  const double t = arguments_.t;
  const UvwSums moon = SumRows<0>(table_, values_, t, std::make_index_sequence<MOON_ROWS>{});
  sums_ = {moon, SumRows<1>(table_, values_, t, std::make_index_sequence<SUN_ROWS>{})};
}

BothSums JointSeries::Sums() const { return sums_; }

SumsExpansion JointSeries::Expansion(double mjd) const {
  const double t = arguments_.t;
  SumsExpansion expansion;
  expansion.mjd = mjd;
  expansion.t = t;
  expansion.remainders = PLAN.remainders;
  const UvwSums* bodies[2] = {&sums_.moon, &sums_.sun};
  for (int body = 0; body < 2; ++body) {
    expansion.coefficients[3 * body + 0][0] = bodies[body]->v;
    expansion.coefficients[3 * body + 1][0] = bodies[body]->u;
    expansion.coefficients[3 * body + 2][0] = bodies[body]->w;
  }
  ExpandRows<0>(table_, values_, t, &expansion.coefficients[0],
                std::make_index_sequence<MOON_ROWS>{});
  ExpandRows<1>(table_, values_, t, &expansion.coefficients[3],
                std::make_index_sequence<SUN_ROWS>{});
  AddRisesOfT(table_, values_, t, expansion, std::make_index_sequence<PLAN.timesTCount>{});
  expansion.Prepare();
  return expansion;
}

}  // namespace mirato

#pragma once
// The kinds of term of the modern model's series and their sums, with a sine of its own: the
// series' arguments reach some 10^6 radians, and a branch-free reduction with a polynomial
// keeps a sum of a thousand terms to a few microseconds, the compiler free to run two terms at
// a time.
#include <array>
#include <cstddef>
#include <type_traits>

namespace mirato::modern {

// A cos(B + C t): VSOP87's terms as published (t in Julian millennia).
struct CosineTerm {
  double a, b, c;
};

// amplitude sin(phase + rate t): the lunar theory's terms whose arguments are linear in t
// (Julian centuries).
struct SineTerm {
  double amplitude, phase, rate;
};

// amplitude sin(i1 D + i2 l' + i3 l + i4 F) (or cos): the lunar main problem's terms, whose
// arguments are polynomials in time evaluated once per instant.
struct DelaunayTerm {
  double amplitude;
  int multipliers[4];
};

// sin(x) for |x| < 2^50, within 2e-16 + 4e-17 |x| of the exact value (the reduction's error
// grows with the argument; at 10^6 radians it is below 1e-10 radians). Branch-free, and the same
// operations for a double or for a vector of them (SeriesLanes.h), lane by lane.
// (Vectors of four are taken only inside functions compiled for AVX2, SineOf inlined into them:
// no calling convention to warn about.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
template <class Value>
__attribute__((always_inline)) inline Value SineOf(Value x) {
  // n = round(x / pi) by the 1.5 * 2^52 shift; r = x - n pi in [-pi/2, pi/2] with pi in three
  // parts of 27 bits (exact products with n up to 2^26, close ones above).
  constexpr double SHIFT = 6755399441055744.0;
  constexpr double INVERSE_PI = 0.31830988618379067154;
  constexpr double PI_1 = 3.141592651605606;       // 27 bits
  constexpr double PI_2 = 1.9841871479187034e-09;  // 27 bits
  constexpr double PI_3 = 1.1442377452219664e-17;
  const Value n = (x * INVERSE_PI + SHIFT) - SHIFT;
  const Value r = ((x - n * PI_1) - n * PI_2) - n * PI_3;
  // (-1)^n from n's parity: n - 2 round(n / 2) is -1, 0 or 1.
  const Value half = (n * 0.5 + SHIFT) - SHIFT;
  const Value odd = n - 2 * half;
  const Value sign = 1 - 2 * (odd * odd);
  // sin r, Taylor to r^21 (error below 3e-16 on [-pi/2, pi/2]).
  const Value r2 = r * r;
  Value p = Value{} - 1.0 / 51090942171709440000.0;
  p = p * r2 + 1.0 / 121645100408832000.0;
  p = p * r2 - 1.0 / 355687428096000.0;
  p = p * r2 + 1.0 / 1307674368000.0;
  p = p * r2 - 1.0 / 6227020800.0;
  p = p * r2 + 1.0 / 39916800.0;
  p = p * r2 - 1.0 / 362880.0;
  p = p * r2 + 1.0 / 5040.0;
  p = p * r2 - 1.0 / 120.0;
  p = p * r2 + 1.0 / 6.0;
  return sign * (r - r * r2 * p);
}
#pragma GCC diagnostic pop

inline double FastSine(double x) { return SineOf(x); }

inline double FastCosine(double x) {
  constexpr double HALF_PI = 1.5707963267948966192;
  return FastSine(x + HALF_PI);
}

// The sums run in four lanes, terms i, i + 4, i + 8, ... in lane i % 4, and add the lanes at the
// end: independent additions that the compiler may carry out side by side, in a fixed order
// (the same result on every machine).
template <std::size_t N, typename Value>
double SumInLanes(Value value) {
  double lane[4] = {0, 0, 0, 0};
  std::size_t i = 0;
  for (; i + 4 <= N; i += 4) {
    for (std::size_t k = 0; k < 4; ++k) lane[k] += value(i + k);
  }
  for (std::size_t k = 0; k < N % 4; ++k) lane[k] += value(i + k);
  return (lane[0] + lane[1]) + (lane[2] + lane[3]);
}

// The number of terms of a table: a plain array or a std::array of them.
template <class Terms>
struct TermCount;
template <class Term, std::size_t N>
struct TermCount<Term[N]> {
  static constexpr std::size_t value = N;
};
template <class Term, std::size_t N>
struct TermCount<std::array<Term, N>> {
  static constexpr std::size_t value = N;
};
template <class Terms>
constexpr std::size_t TERM_COUNT = TermCount<std::remove_cvref_t<Terms>>::value;

// The terms' sums one term at a time, in the four lanes. Sum of A cos(B + C t) over the terms,
// or of amplitude sin(phase + rate t).
template <class Terms>
double SumOf(const Terms& terms, double t) {
  return SumInLanes<TERM_COUNT<Terms>>([&](std::size_t i) {
    const auto& term = terms[i];
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(term)>, CosineTerm>) {
      return term.a * FastCosine(term.b + term.c * t);
    } else {
      return term.amplitude * FastSine(term.phase + term.rate * t);
    }
  });
}

// Sum of amplitude sin(i . arguments + shift) over the terms (shift pi/2 for cosines).
template <class Terms>
double SumOf(const Terms& terms, const double (&arguments)[4], double shift) {
  return SumInLanes<TERM_COUNT<Terms>>([&](std::size_t i) {
    const int* m = terms[i].multipliers;
    const double argument = m[0] * arguments[0] + m[1] * arguments[1] + m[2] * arguments[2] +
                            m[3] * arguments[3] + shift;
    return terms[i].amplitude * FastSine(argument);
  });
}

}  // namespace mirato::modern

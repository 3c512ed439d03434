#pragma once
// The series' sums of SeriesTerms.h four terms at a time: the four lanes held in one vector, each
// lane the same operations on the same numbers as SumOf's (IEEE arithmetic lane by lane, no
// contraction), so that the sums are SumOf's to the last bit, at a fraction of the instructions.
// The terms are read from columns (each number of the terms in an array of its own, made from
// the table when the program is compiled), four at a load.
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "ephemeris/modern/SeriesTerms.h"

namespace mirato::modern {

// Two doubles, added and multiplied lane by lane (the width every x86-64 processor has); the
// four lanes are two of them.
typedef double TwoLanes __attribute__((vector_size(2 * sizeof(double))));

// A table's numbers column by column: for A cos(B + C t) and amplitude sin(phase + rate t) the
// three numbers in that order, for the Delaunay terms the amplitude and the four multipliers.
template <std::size_t N>
struct TermColumns {
  double column[5][N];
};

template <const auto& TERMS>
inline constexpr auto COLUMNS_OF = [] {
  constexpr std::size_t N = TERM_COUNT<decltype(TERMS)>;
  using Term = std::remove_cvref_t<decltype(TERMS[0])>;
  TermColumns<N> columns{};
  for (std::size_t i = 0; i < N; ++i) {
    const Term& term = TERMS[i];
    if constexpr (std::is_same_v<Term, CosineTerm>) {
      columns.column[0][i] = term.a, columns.column[1][i] = term.b, columns.column[2][i] = term.c;
    } else if constexpr (std::is_same_v<Term, SineTerm>) {
      columns.column[0][i] = term.amplitude, columns.column[1][i] = term.phase,
      columns.column[2][i] = term.rate;
    } else {
      columns.column[0][i] = term.amplitude;
      for (int k = 0; k < 4; ++k) columns.column[1 + k][i] = term.multipliers[k];
    }
  }
  return columns;
}();

inline TwoLanes TwoFrom(const double* numbers) {
  TwoLanes v;
  std::memcpy(&v, numbers, sizeof v);
  return v;
}

// The lanes' sum as SumInLanes adds them, the last N % 4 terms (`rest`, one at a time) first
// added to the lanes they belong to.
template <std::size_t N, class Rest>
double LanesAdded(TwoLanes first, TwoLanes second, Rest rest) {
  double lane[4] = {first[0], first[1], second[0], second[1]};
  for (std::size_t k = 0; k < N % 4; ++k) lane[k] += rest(N - N % 4 + k);
  return (lane[0] + lane[1]) + (lane[2] + lane[3]);
}

// SumOf(TERMS, t): A cos(B + C t) or amplitude sin(phase + rate t) over the terms.
template <const auto& TERMS>
double LaneSum(double t) {
  constexpr std::size_t N = TERM_COUNT<decltype(TERMS)>;
  constexpr bool COSINES = std::is_same_v<std::remove_cvref_t<decltype(TERMS[0])>, CosineTerm>;
  constexpr double HALF_PI = 1.5707963267948966192;
  const auto& c = COLUMNS_OF<TERMS>.column;
  const auto term = [&](std::size_t i) {
    TwoLanes argument = TwoFrom(&c[1][i]) + TwoFrom(&c[2][i]) * t;
    if constexpr (COSINES) argument = argument + HALF_PI;
    return TwoFrom(&c[0][i]) * SineOf(argument);
  };
  TwoLanes first{}, second{};
  for (std::size_t i = 0; i + 4 <= N; i += 4) {
    first += term(i);
    second += term(i + 2);
  }
  return LanesAdded<N>(first, second, [&](std::size_t i) {
    const double argument = c[1][i] + c[2][i] * t;
    return c[0][i] * (COSINES ? FastCosine(argument) : FastSine(argument));
  });
}

// SumOf(TERMS, arguments, shift): amplitude sin(i . arguments + shift) over the Delaunay terms.
template <const auto& TERMS>
double LaneSum(const double (&arguments)[4], double shift) {
  constexpr std::size_t N = TERM_COUNT<decltype(TERMS)>;
  const auto& c = COLUMNS_OF<TERMS>.column;
  const auto term = [&](std::size_t i) {
    const TwoLanes argument = TwoFrom(&c[1][i]) * arguments[0] + TwoFrom(&c[2][i]) * arguments[1] +
                              TwoFrom(&c[3][i]) * arguments[2] + TwoFrom(&c[4][i]) * arguments[3] +
                              shift;
    return TwoFrom(&c[0][i]) * SineOf(argument);
  };
  TwoLanes first{}, second{};
  for (std::size_t i = 0; i + 4 <= N; i += 4) {
    first += term(i);
    second += term(i + 2);
  }
  return LanesAdded<N>(first, second, [&](std::size_t i) {
    return c[0][i] * FastSine(c[1][i] * arguments[0] + c[2][i] * arguments[1] +
                              c[3][i] * arguments[2] + c[4][i] * arguments[3] + shift);
  });
}

}  // namespace mirato::modern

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

// Two or four doubles, added and multiplied lane by lane: two the width every x86-64 processor
// has, four where it has AVX2 (used only inside functions compiled for it, into which everything
// here is inlined; hence no warning of the wider vectors' calling convention).
typedef double TwoLanes __attribute__((vector_size(2 * sizeof(double))));
typedef double FourLanes __attribute__((vector_size(4 * sizeof(double))));
#define MIRATO_LANES_INLINE __attribute__((always_inline)) inline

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

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

template <class Lanes>
MIRATO_LANES_INLINE Lanes LanesFrom(const double* numbers) {
  Lanes v;
  std::memcpy(&v, numbers, sizeof v);
  return v;
}

// The four lanes' sum as SumInLanes adds them, the last N % 4 terms (`rest`, one at a time) first
// added to the lanes they belong to.
template <std::size_t N, class Lanes, class Rest>
MIRATO_LANES_INLINE double LanesAdded(const Lanes (&sums)[4 * sizeof(double) / sizeof(Lanes)],
                                      Rest rest) {
  constexpr std::size_t WIDTH = sizeof(Lanes) / sizeof(double);
  double lane[4];
  for (std::size_t k = 0; k < 4; ++k) lane[k] = sums[k / WIDTH][k % WIDTH];
  for (std::size_t k = 0; k < N % 4; ++k) lane[k] += rest(N - N % 4 + k);
  return (lane[0] + lane[1]) + (lane[2] + lane[3]);
}

// SumOf(TERMS, t): A cos(B + C t) or amplitude sin(phase + rate t) over the terms.
template <class Lanes, const auto& TERMS>
MIRATO_LANES_INLINE double LaneSum(double t) {
  constexpr std::size_t N = TERM_COUNT<decltype(TERMS)>;
  constexpr std::size_t WIDTH = sizeof(Lanes) / sizeof(double);
  constexpr bool COSINES = std::is_same_v<std::remove_cvref_t<decltype(TERMS[0])>, CosineTerm>;
  constexpr double HALF_PI = 1.5707963267948966192;
  const auto& c = COLUMNS_OF<TERMS>.column;
  Lanes sums[4 / WIDTH] = {};
  for (std::size_t i = 0; i + 4 <= N; i += 4) {
    for (std::size_t j = 0; j < 4 / WIDTH; ++j) {
      const std::size_t at = i + j * WIDTH;
      Lanes argument = LanesFrom<Lanes>(&c[1][at]) + LanesFrom<Lanes>(&c[2][at]) * t;
      if constexpr (COSINES) argument = argument + HALF_PI;
      sums[j] += LanesFrom<Lanes>(&c[0][at]) * SineOf(argument);
    }
  }
  return LanesAdded<N>(sums, [&](std::size_t i) {
    const double argument = c[1][i] + c[2][i] * t;
    return c[0][i] * (COSINES ? FastCosine(argument) : FastSine(argument));
  });
}

// SumOf(TERMS, arguments, shift): amplitude sin(i . arguments + shift) over the Delaunay terms.
template <class Lanes, const auto& TERMS>
MIRATO_LANES_INLINE double LaneSum(const double (&arguments)[4], double shift) {
  constexpr std::size_t N = TERM_COUNT<decltype(TERMS)>;
  constexpr std::size_t WIDTH = sizeof(Lanes) / sizeof(double);
  const auto& c = COLUMNS_OF<TERMS>.column;
  Lanes sums[4 / WIDTH] = {};
  for (std::size_t i = 0; i + 4 <= N; i += 4) {
    for (std::size_t j = 0; j < 4 / WIDTH; ++j) {
      const std::size_t at = i + j * WIDTH;
      const Lanes argument = LanesFrom<Lanes>(&c[1][at]) * arguments[0] +
                             LanesFrom<Lanes>(&c[2][at]) * arguments[1] +
                             LanesFrom<Lanes>(&c[3][at]) * arguments[2] +
                             LanesFrom<Lanes>(&c[4][at]) * arguments[3] + shift;
      sums[j] += LanesFrom<Lanes>(&c[0][at]) * SineOf(argument);
    }
  }
  return LanesAdded<N>(sums, [&](std::size_t i) {
    return c[0][i] * FastSine(c[1][i] * arguments[0] + c[2][i] * arguments[1] +
                              c[3][i] * arguments[2] + c[4][i] * arguments[3] + shift);
  });
}

#pragma GCC diagnostic pop

}  // namespace mirato::modern

#pragma once
// Two ways of summing a series of SeriesTerm rows, smallest term first (last row up):
//  - term by term: each term's argument summed and its sine or cosine taken (the reference);
//  - by products: the sines and cosines of each argument's multiples are formed once per
//    instant by angle addition, and each term's by products of those (far fewer sines).
// Both form each term as (coefficient [times T]) times its sine or cosine and add in the same
// order; they differ only in how the sine or cosine is obtained (a few units of 1e-16).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "ephemeris/FundamentalArguments.h"
#include "ephemeris/SeriesTerm.h"

namespace mirato {

// Term by term, from the last row up.
double SumTermByTerm(std::span<const SeriesTerm> terms, const FundamentalArguments& arguments);

struct SinCos {
  double sin, cos;
};

// The largest |multiple| of any argument in the series, 18 (of LV).
inline constexpr int MAX_ARGUMENT_MULTIPLE = 18;
inline constexpr int MULTIPLES_PER_ARGUMENT = 2 * MAX_ARGUMENT_MULTIPLE + 1;

// Position of k times an argument in ArgumentMultiples, k in [-18, 18].
constexpr std::uint16_t MultipleIndex(int argument, int k) {
  return static_cast<std::uint16_t>(argument * MULTIPLES_PER_ARGUMENT + MAX_ARGUMENT_MULTIPLE + k);
}

// The highest multiple of each argument that a set of series uses.
using MultipleLimits = std::array<int, SERIES_ARGUMENT_COUNT>;

// Sines and cosines of k times each argument at one instant, for |k| up to the limit of that
// argument (entries beyond the limits are left unset). k = 1 from the library's sine and cosine,
// higher k by angle addition, negative k by symmetry.
class ArgumentMultiples {
 public:
  ArgumentMultiples(const FundamentalArguments& arguments, const MultipleLimits& limits);
  const SinCos& operator[](std::uint16_t index) const { return table_[index]; }

 private:
  SinCos table_[SERIES_ARGUMENT_COUNT * MULTIPLES_PER_ARGUMENT];  // not initialised: filled to the limits
};

// A term prepared for the sum by products: its argument as a list of multiples to multiply.
struct ProductTerm {
  double coefficient;
  bool timesT;
  TermKind kind;
  std::uint8_t factorCount;
  std::array<std::uint16_t, 5> factors;  // MultipleIndex of each argument the term uses
};

template <std::size_t N>
using ProductSeries = std::array<ProductTerm, N>;

// A series prepared for the sum by products, already in summation order (last row first).
template <std::size_t N>
constexpr ProductSeries<N> PrepareProducts(const SeriesTerm (&terms)[N]) {
  ProductSeries<N> prepared{};
  for (std::size_t row = 0; row < N; ++row) {
    const SeriesTerm& term = terms[row];
    ProductTerm& product = prepared[N - 1 - row];
    product.coefficient = term.coefficient;
    product.timesT = term.timesT;
    product.kind = term.kind;
    product.factorCount = 0;
    for (int argument = 0; argument < SERIES_ARGUMENT_COUNT; ++argument) {
      const int k = term.multiples[argument];
      if (k == 0) continue;
      if (product.factorCount == product.factors.size()) throw "too many arguments in one term";
      product.factors[product.factorCount++] = MultipleIndex(argument, k);
    }
  }
  return prepared;
}

// The limits a series needs, widened into limits already gathered.
template <std::size_t N>
constexpr MultipleLimits WidenLimits(MultipleLimits limits, const SeriesTerm (&terms)[N]) {
  for (const SeriesTerm& term : terms) {
    for (int argument = 0; argument < SERIES_ARGUMENT_COUNT; ++argument) {
      const int k = term.multiples[argument] < 0 ? -term.multiples[argument] : term.multiples[argument];
      if (k > MAX_ARGUMENT_MULTIPLE) throw "multiple beyond the table of multiples";
      if (k > limits[argument]) limits[argument] = k;
    }
  }
  return limits;
}

// By products, in the order prepared; t is T.
double SumByProducts(std::span<const ProductTerm> terms, const ArgumentMultiples& multiples,
                     double t);

}  // namespace mirato

#include "ephemeris/SeriesEvaluation.h"

#include <cmath>

namespace mirato {

double SumTermByTerm(std::span<const SeriesTerm> terms, const FundamentalArguments& arguments) {
  double sum = 0;
  for (std::size_t row = terms.size(); row-- > 0;) {
    const SeriesTerm& term = terms[row];
    const double factor = term.timesT ? term.coefficient * arguments.t : term.coefficient;
    if (term.kind == TermKind::Constant) {
      sum += factor;
      continue;
    }
    double angle = 0;
    for (int argument = 0; argument < SERIES_ARGUMENT_COUNT; ++argument) {
      if (term.multiples[argument] != 0) {
        angle += term.multiples[argument] * ArgumentAngle(arguments, argument);
      }
    }
    sum += factor * (term.kind == TermKind::Sine ? std::sin(angle) : std::cos(angle));
  }
  return sum;
}

ArgumentMultiples::ArgumentMultiples(const FundamentalArguments& arguments,
                                     const MultipleLimits& limits) {
  for (int argument = 0; argument < SERIES_ARGUMENT_COUNT; ++argument) {
    const int limit = limits[argument];
    if (limit == 0) continue;
    SinCos* zero = table_ + MultipleIndex(argument, 0);
    const double angle = ArgumentAngle(arguments, argument);
    const SinCos once{std::sin(angle), std::cos(angle)};
    zero[0] = {0, 1};
    zero[1] = once;
    for (int k = 2; k <= limit; ++k) {
      const SinCos& before = zero[k - 1];
      zero[k] = {before.sin * once.cos + before.cos * once.sin,
                 before.cos * once.cos - before.sin * once.sin};
    }
    for (int k = 1; k <= limit; ++k) zero[-k] = {-zero[k].sin, zero[k].cos};
  }
}

double SumByProducts(std::span<const ProductTerm> terms, const ArgumentMultiples& multiples,
                     double t) {
  double sum = 0;
  for (const ProductTerm& term : terms) {
    const double factor = term.timesT ? term.coefficient * t : term.coefficient;
    if (term.kind == TermKind::Constant) {
      sum += factor;
      continue;
    }
    SinCos combined = multiples[term.factors[0]];
    for (int f = 1; f < term.factorCount; ++f) {
      const SinCos& next = multiples[term.factors[f]];
      combined = {combined.sin * next.cos + combined.cos * next.sin,
                  combined.cos * next.cos - combined.sin * next.sin};
    }
    sum += factor * (term.kind == TermKind::Sine ? combined.sin : combined.cos);
  }
  return sum;
}

}  // namespace mirato

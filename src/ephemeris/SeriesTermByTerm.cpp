#include "ephemeris/SeriesTermByTerm.h"

#include <cmath>

namespace mirato {

double SumTermByTerm(std::span<const SeriesTerm> terms, const FundamentalArguments& arguments) {
  const auto angles = ArgumentAngles(arguments);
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
      if (term.multiples[argument] != 0) angle += term.multiples[argument] * angles[argument];
    }
    sum += factor * (term.kind == TermKind::Sine ? std::sin(angle) : std::cos(angle));
  }
  return sum;
}

}  // namespace mirato

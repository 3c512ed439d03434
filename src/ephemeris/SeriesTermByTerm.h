#pragma once
// A series summed term by term: each term's argument added up in its columns' order, its sine or
// cosine taken, and the terms added from the last row up (smallest first). The reference for
// the faster sum by products.
#include <span>

#include "ephemeris/FundamentalArguments.h"
#include "ephemeris/SeriesTerm.h"

namespace mirato {

double SumTermByTerm(std::span<const SeriesTerm> terms, const FundamentalArguments& arguments);

}  // namespace mirato

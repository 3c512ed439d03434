#pragma once
// The Moon's and the Sun's series cut to their largest terms, with a bound on what the rest adds:
// a look at the bodies far cheaper than the full sums, its bound wide but enough to tell a frame
// that lies thousands of arcminutes from every threshold.
//
// Each of the Moon's series keeps its first LEADING_MOON_TERMS rows and each of the Sun's its
// first LEADING_SUN_TERMS (the tables run from the largest coefficient down; so few tell nearly
// every frame after a 13-day step that more do, for less); the rest of a series adds at most the
// sum of its coefficients' magnitudes (those times T times |T|), and the two evaluations'
// rounding a part in 1e14 of the sum of all of them. The sums are formed by products of the
// arguments' multiples (SeriesByProducts, the arguments' own sines and cosines by FastSinCos); a
// test checks them against the full sums.
#include "ephemeris/FundamentalArguments.h"
#include "ephemeris/SunAndMoon.h"

namespace mirato {

inline constexpr int LEADING_MOON_TERMS = 8;
inline constexpr int LEADING_SUN_TERMS = 2;

struct LeadingSums {
  BothSums sums;
  BothSums rest;  // the bound on |full sum - leading sum|, per series
};

LeadingSums LeadingSumsAt(const FundamentalArguments& arguments);

}  // namespace mirato

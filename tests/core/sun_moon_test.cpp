#include "ephemeris/SunAndMoon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <ostream>
#include <random>
#include <span>
#include <utility>
#include <vector>

#include "constants/Constants.h"
#include "ephemeris/FundamentalArguments.h"
#include "ephemeris/JointSeries.h"
#include "ephemeris/MoonSeries.h"
#include "ephemeris/SumsExpansion.h"
#include "ephemeris/SunSeries.h"

namespace mirato {
namespace {

// Tolerances of half a unit of the last printed digit.
constexpr double HALF_E5 = 5e-6, HALF_E6 = 5e-7, HALF_E7 = 5e-8;

TEST(FundamentalArguments, AtTZeroEachIsItsConstantTerm) {
  const double t = CenturiesSince1900(15019.5);
  EXPECT_EQ(t, 0);
  const FundamentalArguments a = m8800(t);
  EXPECT_NEAR(a.moonMeanAnomaly, 5.168000, HALF_E6);
  EXPECT_NEAR(a.sunMeanLongitude, 4.881628, HALF_E6);
  EXPECT_NEAR(a.moonNodeLongitude, 4.523602, HALF_E6);
  const double perDegree = 2 * PI_VALUE / 360;
  const double expected[] = {296.104608, 11.250889,  270.434164, 350.737486,
                             98.998753,  358.475833, 225.444651, 279.696678,
                             319.529425, 259.183275, 212.603219, 342.767053};
  const double actual[] = {a.moonMeanAnomaly,    a.moonArgumentOfLatitude, a.moonMeanLongitude,
                           a.moonElongation,     a.venusTermLongitude,     a.sunMeanAnomaly,
                           a.jupiterMeanAnomaly, a.sunMeanLongitude,       a.marsMeanAnomaly,
                           a.moonNodeLongitude,  a.venusMeanAnomaly,       a.venusMeanLongitude};
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(actual[i], expected[i] * perDegree, 1e-13) << i;
}

// Before 1900 the polynomials are negative (and the node's always falls): the floor still
// brings each angle into one turn.
TEST(FundamentalArguments, StayInOneTurnBeforeAndAfter1900) {
  for (double mjd = -2.2e6; mjd < 2.2e6; mjd += 9876.5) {
    const FundamentalArguments a = m8800(CenturiesSince1900(mjd));
    const double angles[] = {a.moonMeanAnomaly,    a.moonArgumentOfLatitude, a.moonMeanLongitude,
                             a.moonElongation,     a.venusTermLongitude,     a.sunMeanAnomaly,
                             a.jupiterMeanAnomaly, a.sunMeanLongitude,       a.marsMeanAnomaly,
                             a.moonNodeLongitude,  a.venusMeanAnomaly,       a.venusMeanLongitude};
    for (double angle : angles) {
      EXPECT_GE(angle, 0) << mjd;
      EXPECT_LT(angle, 2 * PI_VALUE) << mjd;
    }
    EXPECT_EQ(a.tSquared, a.t * a.t);
  }
}

struct SeriesShape {
  const char* name;
  std::span<const SeriesTerm> terms;
  int periodic;
  int constantRow;              // 1-based row of the constant, 0 for none
  std::vector<int> timesTRows;  // 1-based
};

// Row counts, the place of each constant and the terms that carry T; rows in non-increasing
// order of |coefficient|, so that summing from the last row is summing smallest first.
TEST(SeriesTables, ShapeOfEachSeries) {
  using namespace series_tables;
  const SeriesShape shapes[] = {
      {"Moon V", MOON_V_SERIES, 61, 0, {21, 59}}, {"Moon U", MOON_U_SERIES, 39, 1, {}},
      {"Moon W", MOON_W_SERIES, 73, 0, {46}},     {"Sun V", SUN_V_SERIES, 11, 0, {4, 8, 10}},
      {"Sun U", SUN_U_SERIES, 5, 1, {4}},         {"Sun W", SUN_W_SERIES, 13, 5, {6, 9}},
  };
  for (const SeriesShape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    int periodic = 0;
    std::vector<int> timesT;
    for (std::size_t i = 0; i < shape.terms.size(); ++i) {
      const SeriesTerm& term = shape.terms[i];
      const int row = static_cast<int>(i) + 1;
      int used = 0;
      for (int k : term.multiples) used += k != 0;
      if (term.kind == TermKind::Constant) {
        EXPECT_EQ(row, shape.constantRow);
        EXPECT_EQ(used, 0);
      } else {
        ++periodic;
        EXPECT_GT(used, 0) << row;
      }
      if (term.timesT) timesT.push_back(row);
      if (i > 0) {
        EXPECT_LE(std::fabs(term.coefficient), std::fabs(shape.terms[i - 1].coefficient)) << row;
      }
    }
    EXPECT_EQ(periodic, shape.periodic);
    EXPECT_EQ(timesT, shape.timesTRows);
  }
  EXPECT_EQ(MOON_U_SERIES[0].coefficient, 3649.33705);
  EXPECT_EQ(SUN_U_SERIES[0].coefficient, 1.000421);
  EXPECT_EQ(SUN_W_SERIES[4].coefficient, -0.000095);
  EXPECT_EQ(std::fabs(MOON_W_SERIES[72].coefficient), 0.001);
}

// E and LV enter the Moon's series only in its two terms of l + 16E - 18LV.
TEST(SeriesTables, VenusArgumentsOnlyInTwoMoonTerms) {
  using namespace series_tables;
  const int e = static_cast<int>(SeriesArgument::E), lv = static_cast<int>(SeriesArgument::LV);
  int rows = 0;
  for (std::span<const SeriesTerm> series :
       {std::span<const SeriesTerm>(MOON_V_SERIES), std::span<const SeriesTerm>(MOON_U_SERIES),
        std::span<const SeriesTerm>(MOON_W_SERIES)}) {
    for (const SeriesTerm& term : series) {
      if (term.multiples[e] == 0 && term.multiples[lv] == 0) continue;
      ++rows;
      EXPECT_EQ(term.multiples[e], 16);
      EXPECT_EQ(term.multiples[lv], -18);
      EXPECT_EQ(term.multiples[static_cast<int>(SeriesArgument::l)], 1);
    }
  }
  EXPECT_EQ(rows, 2);
}

struct BodyCase {
  double mjd;
  double moonRa, moonDec, moonDistance;
  double sunRa, sunDec, sunDistance;
};

struct Evaluation {
  const char* name;
  MoonAndSun (*position)(double);
};
void PrintTo(const Evaluation& e, std::ostream* os) { *os << e.name; }

// The worked positions, both by the production evaluation and term by term.
class WorkedPositions : public ::testing::TestWithParam<Evaluation> {};

TEST_P(WorkedPositions, MoonAndSun) {
  const BodyCase cases[] = {
      {51544.5, 222.44664, -10.89883, 63.09550, 281.27840, -23.03334, 0.9833008},
      {45000, 20.66592, 3.02653, 59.20882, 313.23423, -17.53068, 0.9852132},
  };
  for (const BodyCase& c : cases) {
    SCOPED_TRACE(c.mjd);
    const MoonAndSun both = GetParam().position(c.mjd);
    EXPECT_NEAR(both.moon.ra * DEG, c.moonRa, HALF_E5);
    EXPECT_NEAR(both.moon.dec * DEG, c.moonDec, HALF_E5);
    // 63.09550 is sqrt(u) = 63.0954948 rounded: compared to 1e-5.
    EXPECT_NEAR(both.moon.distance, c.moonDistance, 1e-5);
    EXPECT_NEAR(both.sun.ra * DEG, c.sunRa, HALF_E5);
    EXPECT_NEAR(both.sun.dec * DEG, c.sunDec, HALF_E5);
    EXPECT_NEAR(both.sun.distance, c.sunDistance, HALF_E7);
  }
}

// The Moon's right ascension comes out as its mean longitude plus an angle in [-pi/2, pi/2],
// not reduced: just below 0 and just above 2 pi both occur.
TEST_P(WorkedPositions, MoonRightAscensionIsNotReduced) {
  EXPECT_NEAR(GetParam().position(41036.5).moon.ra * DEG, -0.559, 5e-4);
  EXPECT_NEAR(GetParam().position(40025).moon.ra * DEG, 360.17, 5e-3);
}

INSTANTIATE_TEST_SUITE_P(Evaluations, WorkedPositions,
                         ::testing::Values(Evaluation{"ByProducts", &MoonAndSunPosition},
                                           Evaluation{"TermByTerm", &MoonAndSunPositionTermByTerm}),
                         ::testing::PrintToStringParamName());

TEST(MoonSums, WorkedSumsAt2000) {
  const FundamentalArguments a = m8800(CenturiesSince1900(51544.5));
  for (const UvwSums& sums : {m9000(a), MoonSumsTermByTerm(a)}) {
    EXPECT_NEAR(sums.v, -11.92981, HALF_E5);
    EXPECT_NEAR(sums.u, 3981.04146, HALF_E5);
    EXPECT_NEAR(sums.w, 4.46266, HALF_E5);
    EXPECT_NEAR(std::sqrt(sums.u), 63.0954948, HALF_E7);
  }
}

TEST(Reduction, ClosedForm) {
  // u = 4, v = 1: dec = arcsin(1/2); w / sqrt(u - v^2) = 1/2: ra = mean longitude + 30 degrees.
  const EquatorialPosition p = m9300(1.0, {1.0, 4.0, std::sqrt(3.0) / 2});
  EXPECT_NEAR(p.dec, std::asin(0.5), 1e-15);
  EXPECT_NEAR(p.ra, 1.0 + std::asin(0.5), 1e-15);
  EXPECT_EQ(p.distance, 2.0);
  const EquatorialPosition q = m9300(0.0, {-1.0, 4.0, -std::sqrt(3.0) / 2});
  EXPECT_NEAR(q.dec, -std::asin(0.5), 1e-15);
  EXPECT_NEAR(q.ra, -std::asin(0.5), 1e-15);
}

// Instants over 12000 years and densely through 2012, for comparing evaluations.
std::vector<double> SpreadOfInstants() {
  std::vector<double> instants;
  const double first = 51544.5 - 6000 * 365.25, last = 51544.5 + 6000 * 365.25;
  const int spread = 50000, dense = 50000;
  for (int i = 0; i < spread; ++i)
    instants.push_back(first + (last - first) * (i + 0.3183) / spread);
  const double start2012 = 55927;  // 2012-01-01
  for (int i = 0; i < dense; ++i) instants.push_back(start2012 + 366.0 * i / dense);
  return instants;
}

TEST(MoonAndSunPosition, EqualsEachBodyAloneBitForBit) {
  const std::vector<double> instants = SpreadOfInstants();
  for (std::size_t i = 0; i < instants.size(); i += 97) {
    const double mjd = instants[i];
    const MoonAndSun both = MoonAndSunPosition(mjd);
    const EquatorialPosition moon = MoonPosition(mjd), sun = SunPosition(mjd);
    ASSERT_EQ(both.moon.ra, moon.ra) << mjd;
    ASSERT_EQ(both.moon.dec, moon.dec) << mjd;
    ASSERT_EQ(both.moon.distance, moon.distance) << mjd;
    ASSERT_EQ(both.sun.ra, sun.ra) << mjd;
    ASSERT_EQ(both.sun.dec, sun.dec) << mjd;
    ASSERT_EQ(both.sun.distance, sun.distance) << mjd;
  }
}

// The sum by products (the production path) stays within 1e-12 of the term-by-term sum: in
// radians for right ascension and declination, relative for the distance.
TEST(MoonAndSunPosition, ByProductsMatchesTermByTerm) {
  double worstAngle = 0, worstDistance = 0;
  for (double mjd : SpreadOfInstants()) {
    const MoonAndSun fast = MoonAndSunPosition(mjd);
    const MoonAndSun plain = MoonAndSunPositionTermByTerm(mjd);
    for (const auto& [f, p] : {std::pair(fast.moon, plain.moon), std::pair(fast.sun, plain.sun)}) {
      worstAngle = std::fmax(worstAngle, std::fabs(f.ra - p.ra));
      worstAngle = std::fmax(worstAngle, std::fabs(f.dec - p.dec));
      worstDistance = std::fmax(worstDistance, std::fabs(f.distance / p.distance - 1));
    }
  }
  EXPECT_LE(worstAngle, 1e-12);
  EXPECT_LE(worstDistance, 1e-12);
}

// The same at random instants within 1.1 million days of 2000, the span of the searches' years.
TEST(MoonAndSunPosition, ByProductsMatchesTermByTermAtRandomInstants) {
  std::mt19937_64 random(2012);
  std::uniform_real_distribution<double> days(-1.1e6, 1.1e6);
  for (int i = 0; i < 20000; ++i) {
    const double mjd = 51544.5 + days(random);
    const MoonAndSun fast = MoonAndSunPosition(mjd);
    const MoonAndSun plain = MoonAndSunPositionTermByTerm(mjd);
    for (const auto& [f, p] : {std::pair(fast.moon, plain.moon), std::pair(fast.sun, plain.sun)}) {
      ASSERT_LE(std::fabs(f.ra - p.ra), 1e-12) << mjd;
      ASSERT_LE(std::fabs(f.dec - p.dec), 1e-12) << mjd;
      ASSERT_LE(std::fabs(f.distance / p.distance - 1), 1e-12) << mjd;
    }
  }
}

// The six series evaluated together give each body's positions bit for bit as evaluated alone,
// at random instants over the prompt's years and far beyond them, where the year buttons reach
// (and where the Moon's series may give no number: the same no number).
TEST(MoonAndSunPosition, EqualsEachBodyAloneBitForBitAtRandomInstants) {
  std::mt19937_64 random(1582);
  std::uniform_real_distribution<double> near(-4.2e6, 3.7e6), far(-9e7, 1.6e8);
  const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
  for (int i = 0; i < 40000; ++i) {
    const double mjd = i % 4 == 0 ? far(random) : near(random);
    const MoonAndSun both = MoonAndSunPosition(mjd);
    const EquatorialPosition moon = MoonPosition(mjd), sun = SunPosition(mjd);
    for (const auto& [joint, alone] : {std::pair(both.moon, moon), std::pair(both.sun, sun)}) {
      ASSERT_EQ(bits(joint.ra), bits(alone.ra)) << mjd;
      ASSERT_EQ(bits(joint.dec), bits(alone.dec)) << mjd;
      ASSERT_EQ(bits(joint.distance), bits(alone.distance)) << mjd;
    }
  }
}

// The sums expanded around an instant: at the instant, the sums themselves; within four days of
// it the full sums lie within the stated remainder, at random instants within the centuries the
// expansion's rates hold for (the worst share of the bound is printed); the polynomials formed
// two at a time are those formed one by one.
TEST(SumsExpansion, FullSumsLieWithinTheRemainderOfThePolynomials) {
  const auto each = [](const BothSums& s) {
    return std::array<double, 6>{s.moon.v, s.moon.u, s.moon.w, s.sun.v, s.sun.u, s.sun.w};
  };
  std::mt19937_64 random(2024);
  std::uniform_real_distribution<double> centuries(-EXPANSION_CENTURIES + 1,
                                                   EXPANSION_CENTURIES - 1);
  std::uniform_real_distribution<double> days(-4, 4);
  std::array<double, 6> worst{};
  for (int i = 0; i < 20000; ++i) {
    const double centre = 15019.5 + centuries(random) * 36525;
    const JointSeries series(centre);
    const SumsExpansion expansion = series.Expansion(centre);
    ASSERT_EQ(each(expansion.At(0)), each(series.Sums())) << centre;
    const double d = i % 3 == 0 ? days(random) / 96 : days(random);  // also within the hour
    const double mjd = centre + d;
    const auto full = each(JointSeries(mjd).Sums());
    const auto polynomial = each(expansion.At(mjd - centre));
    // Two series at a time as one after another, bit for bit (also beyond the reach).
    ASSERT_EQ(polynomial, each(expansion.AtSeriesBySeries(mjd - centre))) << centre << " + " << d;
    ASSERT_EQ(each(expansion.At(4 * d)), each(expansion.AtSeriesBySeries(4 * d)));
    const auto remainder = each(expansion.Remainder(mjd - centre));
    for (int s = 0; s < 6; ++s) {
      const double share = std::fabs(full[s] - polynomial[s]) / remainder[s];
      ASSERT_LE(share, 1) << centre << " + " << d << " series " << s;
      worst[s] = std::max(worst[s], share);
    }
  }
  std::printf("worst share of the remainder, Moon V U W, Sun V U W:");
  for (double w : worst) std::printf(" %.3f", w);
  std::printf("\n");
}

}  // namespace
}  // namespace mirato

// The bound on which the fast search moves over frames: its derivation redone from the series
// tables, its premises checked over the instants where it is used, the frames' real motion
// below it, and the count of frames kept unchanged at its thresholds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <limits>
#include <random>
#include <span>

#include "constants/Constants.h"
#include "eclipse/EclipseGeometry.h"
#include "eclipse/FrameMotion.h"
#include "eclipse/UnchangedFrames.h"
#include "ephemeris/MoonSeries.h"
#include "ephemeris/SunSeries.h"
#include "ephemeris/SunAndMoon.h"

namespace mirato {
namespace {

using namespace series_tables;

constexpr double RAD = 3.141592653589793 / 180;
constexpr double TMAX = FRAME_MOTION_CENTURIES;
// The premises: |sin dec| and |b| of both bodies at most this.
constexpr double SINE_LIMIT = 0.52;

// The arguments' linear and quadratic coefficients (degrees, T in centuries), in the order of
// SeriesArgument: l M F D Omega L E Ls MM MJ MV LV.
constexpr double LINEAR[SERIES_ARGUMENT_COUNT] = {
    477198.849108, 35999.04975, 483202.02515, 445267.114217, -1934.142008, 481267.883142,
    35999.372886,  36000.76892, 19139.8585,   3034.906654,   58517.803875, 58519.211911};
constexpr double QUADRATIC[SERIES_ARGUMENT_COUNT] = {0.009192, -0.00015, -0.003211, -0.001436,
                                                     0.002078, -0.001133, 0,        0.000303,
                                                     0.000011, 0,         0.001286, 0.000031};

// Radians per day, the quadratic term at its largest.
double ArgumentRate(int argument) {
  return (std::fabs(LINEAR[argument]) + 2 * std::fabs(QUADRATIC[argument]) * TMAX) * RAD / 36525;
}

// Step 1: the largest change of a series per day.
double SeriesRate(std::span<const SeriesTerm> terms) {
  double rate = 0;
  for (const SeriesTerm& term : terms) {
    if (term.kind == TermKind::Constant) continue;
    double angleRate = 0;
    for (int a = 0; a < SERIES_ARGUMENT_COUNT; ++a) angleRate += std::abs(term.multiples[a]) * ArgumentRate(a);
    const double c = std::fabs(term.coefficient);
    rate += term.timesT ? c * TMAX * angleRate + c / 36525 : c * angleRate;
  }
  return rate;
}

struct BodyRates {
  double ra, dec, distance;  // per day
};

// Step 2, with the premises' distances and |sin dec|, |b| <= SINE_LIMIT.
BodyRates ReducedRates(double v, double u, double w, double meanLongitudeRate, double rMin,
                       double rMax) {
  const double s = SINE_LIMIT, cosMin = std::sqrt(1 - s * s);
  const double distance = u / (2 * rMin);
  const double dec = (v / rMin + s * distance / rMin) / cosMin;
  const double rhoMin = rMin * cosMin;
  const double rho = distance + rMax * s * dec;
  const double ra = meanLongitudeRate + (w / rhoMin + s * rho / rhoMin) / cosMin;
  return {ra, dec, distance};
}

TEST(FrameMotion, TheDerivationFromTheSeriesTablesStaysBelowTheBound) {
  const BodyRates moon = ReducedRates(SeriesRate(MOON_V_SERIES), SeriesRate(MOON_U_SERIES),
                                      SeriesRate(MOON_W_SERIES), ArgumentRate(5), 55, 65);
  const BodyRates sun = ReducedRates(SeriesRate(SUN_V_SERIES), SeriesRate(SUN_U_SERIES),
                                     SeriesRate(SUN_W_SERIES), ArgumentRate(7), 0.97, 1.03);
  // Step 3: the Moon's direction from the Earth's centre and from the observer.
  const double geocentric = std::hypot(moon.ra, moon.dec);
  const double observerSpeed = 1.0000036 * 2 * 3.141592653589793 * 1.002737909;
  const double topocentric =
      geocentric * 55 / 54 + (std::sin(1.0 / 54) * moon.distance + observerSpeed) / 54;
  // Step 4: the (ra, dec) plane, the declination at most arcsin SINE_LIMIT plus the parallax.
  const double cosLimit = std::sqrt(1 - SINE_LIMIT * SINE_LIMIT);
  const double cosDec = std::cos(std::asin(SINE_LIMIT) + std::asin(1.0 / 54));
  const double moonPlane = std::max(topocentric / cosDec, geocentric / cosLimit);
  const double sunPlane = std::hypot(sun.ra, sun.dec) / cosLimit;
  const double arcminutes = 60 / RAD;
  EXPECT_LE((moonPlane + sunPlane) * arcminutes / 24, DERIVED_OFFSET_PER_HOUR);
  // Step 5: the radii.
  const double solarMoon = (1738.68 / 6378.16) / (54 * 54) * (moon.distance + observerSpeed);
  const double sunDisc = (695989 / 149597870.0) / (0.97 * 0.97) * sun.distance;
  const double lunarMoon = (1738 / 6378.16) / (55 * 55) * moon.distance;
  const double umbra = 0.76 / (55 * 55) * moon.distance;
  EXPECT_LE((solarMoon + sunDisc) * arcminutes / 24, DERIVED_DISCS_PER_HOUR);
  std::printf("derived: offsets %.3f, discs %.4f (solar) %.4f (lunar) arcminutes per hour\n",
              (moonPlane + sunPlane) * arcminutes / 24, (solarMoon + sunDisc) * arcminutes / 24,
              (lunarMoon + umbra) * arcminutes / 24);
  EXPECT_LE((lunarMoon + umbra) * arcminutes / 24, DERIVED_DISCS_PER_HOUR);
}

// Instants where the bound is used: |T| below FRAME_MOTION_CENTURIES.
double RandomInstant(std::mt19937_64& random) {
  std::uniform_real_distribution<double> centuries(-TMAX, TMAX);
  return 15019.5 + centuries(random) * 36525;
}

TEST(FrameMotion, ThePremisesHoldWhereTheBoundIsUsed) {
  std::mt19937_64 random(12);
  for (int i = 0; i < 200000; ++i) {
    const double mjd = RandomInstant(random);
    const FundamentalArguments arguments = m8800(CenturiesSince1900(mjd));
    const auto check = [&](const UvwSums& sums, double rMin, double rMax) {
      const double r = std::sqrt(sums.u);
      ASSERT_GE(r, rMin) << mjd;
      ASSERT_LE(r, rMax) << mjd;
      ASSERT_LE(std::fabs(sums.v / r), SINE_LIMIT) << mjd;
      ASSERT_LE(std::fabs(sums.w / std::sqrt(sums.u - sums.v * sums.v)), SINE_LIMIT) << mjd;
    };
    check(m9000(arguments), 55, 65);
    check(m9500(arguments), 0.97, 1.03);
  }
}

// The frames' real motion over an hour and a minute, for observers anywhere, stays below the
// derived bound (the bound's use doubles it).
TEST(FrameMotion, FramesMoveLessThanTheDerivedBound) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> longitude(-PI_VALUE, PI_VALUE);
  std::uniform_real_distribution<double> latitude(-PI_VALUE / 2, PI_VALUE / 2);
  const auto separation = [](const EclipseFrame& f) { return std::hypot(f.dx, f.dy); };
  for (int i = 0; i < 100000; ++i) {
    const double mjd = RandomInstant(random);
    const double lon = longitude(random), lat = i % 10 == 0 ? PI_VALUE / 2 * 0.999 : latitude(random);
    for (const double hours : {1.0, 1.0 / 60}) {
      const double later = mjd + hours / 24;
      const EclipseFrame solar[] = {taiyou(mjd, lon, lat), taiyou(later, lon, lat)};
      const EclipseFrame lunar[] = {tuki(mjd), tuki(later)};
      for (const EclipseFrame* f : {solar, lunar}) {
        if (std::fabs(f[0].dx) > 10000 || std::fabs(f[1].dx) > 10000) continue;  // the wrap
        const double limit = DERIVED_OFFSET_PER_HOUR * hours;
        EXPECT_LE(std::fabs(f[1].dx - f[0].dx), limit) << mjd;
        EXPECT_LE(std::fabs(f[1].dy - f[0].dy), limit) << mjd;
        EXPECT_LE(std::fabs(separation(f[1]) - separation(f[0])), limit) << mjd;
        EXPECT_LE(std::fabs(f[1].primaryRadius + f[1].moonRadius - f[0].primaryRadius -
                            f[0].moonRadius),
                  DERIVED_DISCS_PER_HOUR * hours)
            << mjd;
      }
    }
  }
}

EclipseFrame At(double dx, double dy, double primaryRadius = 16, double moonRadius = 15) {
  EclipseFrame frame;
  frame.dx = dx;
  frame.dy = dy;
  frame.primaryRadius = primaryRadius;
  frame.moonRadius = moonRadius;
  return frame;
}

constexpr double MJD_2012 = 56000;
const double HOUR = MotionPerStep(SearchStep::Hour).offset;
const double MINUTE = MotionPerStep(SearchStep::Minute).offset;

TEST(UnchangedFrames, CountsTheStepsBeforeTheNearestThreshold) {
  struct Case {
    const char* what;
    EclipseFrame frame;
    SearchStep step;
    long expected;
  } cases[] = {
      {"far west of the zone, an hour a step", At(5000, 40), SearchStep::Hour,
       static_cast<long>((5000 - 200 - 1e-6) / HOUR)},
      {"near the wrap", At(10700, 0), SearchStep::Hour, static_cast<long>((100 - 1e-6) / HOUR)},
      {"a 13-day step keeps nothing", At(-5000, 0), SearchStep::Far, 0},
      {"inside the zone", At(150, 20), SearchStep::Hour, 0},
      {"below the zone, the Moon passing south", At(100, -1000), SearchStep::Hour,
       static_cast<long>((100 + 200 - 1e-6) / HOUR)},  // the 13-day threshold at dx -200 first
  };
  for (const Case& c : cases) {
    UnchangedFrames unchanged(c.frame, MJD_2012, c.step);
    EXPECT_EQ(unchanged.OutsideApproachZone().SameStep(0, false).Count(), c.expected) << c.what;
  }
}

TEST(UnchangedFrames, MinuteStepsKeepTheRadiusTheBoxAndTheDiscsApart) {
  // Separation 90 inside the minute radius 100: 10 arcminutes to it, 90 - 31 to contact.
  UnchangedFrames radius(At(54, 72), MJD_2012, SearchStep::Minute);
  EXPECT_EQ(radius.SameStep(10000, false).Count(), static_cast<long>((10 - 1e-6) / MINUTE));
  UnchangedFrames contact(At(54, 72), MJD_2012, SearchStep::Minute);
  EXPECT_EQ(contact.DiscsApart().Count(),
            static_cast<long>((90 - 31 - 1e-6) / (MINUTE + MotionPerStep(SearchStep::Minute).discs)));
  // The floored offsets' radius gives 3 arcminutes less margin.
  UnchangedFrames floored(At(54.5, 72.5), MJD_2012, SearchStep::Minute);
  EXPECT_EQ(floored.SameStep(10000, true).Count(), static_cast<long>((10 - 3 - 1e-6) / MINUTE));
  // The box: 251 - 240.5 to its western edge on the floored offsets.
  UnchangedFrames box(At(240.5, 0), MJD_2012, SearchStep::Minute);
  EXPECT_EQ(box.InsideSearchBox().Count(), static_cast<long>((10.5 - 1e-6) / MINUTE));
  UnchangedFrames touching(At(10, 10), MJD_2012, SearchStep::Minute);
  EXPECT_EQ(touching.DiscsApart().Count(), 0);
}

TEST(UnchangedFrames, MagnitudeLevelsAreSeparationsInTheirUnit) {
  const double perStep = [](double level) {
    return MINUTE + MotionPerStep(SearchStep::Minute).discs * (1 + 2 * level);
  }(0.5);
  // Radii 16 and 15, separation 10: raw solar magnitude (31 - 10) / 32 = 0.656; it is 0.5 at
  // separation 15 (Sun diameters) and at 16 (Moon diameters).
  UnchangedFrames sun(At(6, 8), MJD_2012, SearchStep::Minute);
  EXPECT_EQ(sun.MagnitudeAtOrAbove(0.5, MagnitudeUnit::PrimaryDiameter).Count(),
            static_cast<long>((15 - 10 - 1e-6) / perStep));
  UnchangedFrames moon(At(6, 8), MJD_2012, SearchStep::Minute);
  EXPECT_EQ(moon.MagnitudeAtOrAbove(0.5, MagnitudeUnit::MoonDiameter).Count(),
            static_cast<long>((16 - 10 - 1e-6) / perStep));
  UnchangedFrames above(At(6, 8), MJD_2012, SearchStep::Minute);
  EXPECT_EQ(above.MagnitudeBelow(0.5, MagnitudeUnit::PrimaryDiameter).Count(), 0);
}

TEST(UnchangedFrames, KeepsNothingWhereTheBoundDoesNotHoldOrTheFrameIsNoNumber) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double farFuture = 15019.5 + (FRAME_MOTION_CENTURIES + 1) * 36525;
  EXPECT_EQ(UnchangedFrames(At(5000, 0), farFuture, SearchStep::Hour).OutsideApproachZone().Count(), 0);
  EXPECT_EQ(UnchangedFrames(At(nan, 0), MJD_2012, SearchStep::Hour).OutsideApproachZone().Count(), 0);
  EXPECT_EQ(UnchangedFrames(At(5000, nan), MJD_2012, SearchStep::Hour).SameStep(10000, false).Count(),
            0);
}

TEST(UnchangedFrames, MovesMjdByTheSearchsOwnAdditions) {
  double mjd = 56000.1;
  for (int i = 0; i < 37; ++i) mjd = mjd + STEP_HOUR;
  EXPECT_EQ(AdvancedBy(56000.1, SearchStep::Hour, 37), mjd);  // not 56000.1 + 37 / 24
}

}  // namespace
}  // namespace mirato

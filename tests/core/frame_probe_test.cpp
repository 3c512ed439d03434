// The fast search's probes against the full frames they stand for, and what UnchangedFrames makes
// of a frame known only within an uncertainty.
#include "eclipse/FrameProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "constants/Constants.h"
#include "eclipse/EclipseGeometry.h"
#include "eclipse/FrameMotion.h"
#include "eclipse/UnchangedFrames.h"
#include "ephemeris/JointSeries.h"

namespace mirato {
namespace {

// The share of the bound (the uncertainty without its safety factor and rounding slack) that a
// probe's distance from its frame takes: never above 1.
struct Shares {
  double offsets = 0, discs = 0;
  void Add(const FrameProbe& probe, const EclipseFrame& full) {
    const FrameUncertainty& u = probe.uncertainty;
    const double offsetBound = (u.offsets - 1e-6) / FRAME_MOTION_SAFETY;
    const double discBound = (u.discs - 1e-6) / FRAME_MOTION_SAFETY;
    const EclipseFrame& p = probe.frame;
    const double separation = std::fabs(std::hypot(p.dx, p.dy) - std::hypot(full.dx, full.dy));
    for (const double d : {std::fabs(p.dx - full.dx), std::fabs(p.dy - full.dy), separation}) {
      offsets = std::max(offsets, d / offsetBound);
    }
    discs = std::max(discs, (std::fabs(p.primaryRadius - full.primaryRadius) +
                             std::fabs(p.moonRadius - full.moonRadius)) /
                                discBound);
  }
};

// Probes at random instants over the whole span where probes are made (years -9100 to 13000),
// up to two days from the frame computed in full that they are expanded around, for observers
// anywhere (the poles and the date line among them); the offsets far from their wrap.
TEST(FrameProbe, ProbesLieWithinTheirBoundOfTheFullFrames) {
  std::mt19937_64 random(1999);
  std::uniform_real_distribution<double> centuries(-FRAME_MOTION_CENTURIES + 1.1,
                                                   FRAME_MOTION_CENTURIES - 1.1);
  std::uniform_real_distribution<double> days(-2, 2), longitude(-PI_VALUE, PI_VALUE),
      latitude(-PI_VALUE / 2, PI_VALUE / 2);
  Shares solar, lunar, centre;
  int compared = 0;
  for (int i = 0; i < 20000; ++i) {
    const double centreMjd = 15019.5 + centuries(random) * 36525;
    const SumsExpansion near = JointSeries(centreMjd).Expansion(centreMjd);
    const double mjd = centreMjd + (i % 4 == 0 ? days(random) / 24 : days(random));
    const double lon = i % 7 == 0 ? PI_VALUE : longitude(random);
    const double lat = i % 11 == 0 ? (i % 2 ? 1 : -1) * 89.9 / DEG : latitude(random);
    MoonAndSun bodies;
    const EclipseFrame full = SolarFrameGeometry(mjd, lon, lat, &bodies);
    const std::optional<FrameProbe> probe = SolarFrameProbe(near, mjd, lon, lat);
    ASSERT_TRUE(probe) << mjd;
    const EclipseFrame lunarFull = LunarFrameGeometry(mjd);
    const std::optional<FrameProbe> lunarProbe = LunarFrameProbe(near, mjd);
    ASSERT_TRUE(lunarProbe) << mjd;
    const double reach = 10800 - std::max(probe->uncertainty.offsets, lunarProbe->uncertainty.offsets);
    if (std::fabs(full.dx) > reach || std::fabs(lunarFull.dx) > reach) continue;
    solar.Add(*probe, full);
    lunar.Add(*lunarProbe, lunarFull);
    EclipseFrame geocentric = full;
    const CentreOffsets offsets = GeocentricOffsets(bodies);
    geocentric.dx = offsets.dx;
    geocentric.dy = offsets.dy;
    FrameProbe probedCentre = *probe;
    probedCentre.frame.dx = probe->centre.dx;
    probedCentre.frame.dy = probe->centre.dy;
    centre.Add(probedCentre, geocentric);
    ++compared;
  }
  EXPECT_GT(compared, 19000);
  EXPECT_LE(solar.offsets, 1);
  EXPECT_LE(solar.discs, 1);
  EXPECT_LE(lunar.offsets, 1);
  EXPECT_LE(lunar.discs, 1);
  EXPECT_LE(centre.offsets, 1);
  std::printf("worst share of the bound: solar offsets %.3f discs %.3f, lunar %.3f %.3f, "
              "geocentric offsets %.3f\n",
              solar.offsets, solar.discs, lunar.offsets, lunar.discs, centre.offsets);
}

// Near the frame computed in full the probes are as good as the frames for the searches: within
// a quarter day, some hundredths of an arcminute (the safety factor included); a day away, a
// few arcminutes.
TEST(FrameProbe, TheUncertaintyGrowsWithTheDaysFromTheExpansion) {
  const double centreMjd = 56067.5;
  const SumsExpansion near = JointSeries(centreMjd).Expansion(centreMjd);
  const double lon = TOKYO_LONGITUDE_DEGREES / DEG, lat = TOKYO_LATITUDE_DEGREES / DEG;
  const auto uncertainty = [&](double days) {
    return SolarFrameProbe(near, centreMjd + days, lon, lat)->uncertainty.offsets;
  };
  EXPECT_LT(uncertainty(1.0 / 24), 1e-4);
  EXPECT_LT(uncertainty(0.25), 0.05);
  EXPECT_LT(uncertainty(1), 10);
  EXPECT_LT(uncertainty(0.25), uncertainty(0.5));
  EXPECT_LT(uncertainty(-1), uncertainty(-2));
}

// No probe where the searches' bounds end, nor farther than two days from the expansion.
TEST(FrameProbe, NoneBeyondTheCenturiesOrTwoDaysFromTheExpansion) {
  const double lon = 1, lat = 0.5;
  const double edge = 15019.5 + (FRAME_MOTION_CENTURIES - 1) * 36525;
  const SumsExpansion beyond = JointSeries(edge + 1).Expansion(edge + 1);
  EXPECT_FALSE(SolarFrameProbe(beyond, edge + 1.5, lon, lat));
  EXPECT_FALSE(LunarFrameProbe(beyond, edge + 1.5));
  const SumsExpansion within = JointSeries(edge - 3).Expansion(edge - 3);
  EXPECT_TRUE(SolarFrameProbe(within, edge - 2, lon, lat));
  EXPECT_FALSE(SolarFrameProbe(within, edge - 0.9, lon, lat));  // two days and more away
  EXPECT_FALSE(LunarFrameProbe(within, edge - 5.1));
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

// A frame known within u has every margin u smaller (times the offsets' weight of its
// threshold): it keeps as many frames unchanged as the frame u nearer the threshold does.
TEST(UncertainFrames, EveryMarginIsTheUncertaintySmaller) {
  const FrameUncertainty u{7.5, 0.5};
  UnchangedFrames uncertain(At(1000, 40), MJD_2012, SearchStep::Hour, nullptr, u);
  UnchangedFrames nearer(At(1000 - 7.5, 40), MJD_2012, SearchStep::Hour);
  EXPECT_EQ(uncertain.OutsideApproachZone().SameStep(0, false).Count(),
            nearer.OutsideApproachZone().SameStep(0, false).Count());
  // The discs' uncertainty counts with the level's weight 1 + 2 |level|.
  UnchangedFrames level(At(60, 0), MJD_2012, SearchStep::Minute, nullptr, {0, 0.5});
  UnchangedFrames moved(At(60 - 0.5 * 3, 0), MJD_2012, SearchStep::Minute);
  EXPECT_EQ(level.MagnitudeBelow(1, MagnitudeUnit::PrimaryDiameter).Count(),
            moved.MagnitudeBelow(1, MagnitudeUnit::PrimaryDiameter).Count());
}

// A probe decides its frame only where the frame itself keeps every threshold, whatever it is
// within the uncertainty.
TEST(UncertainFrames, AProbeHoldsOnlyWhereEveryThresholdIsFartherThanItsUncertainty) {
  struct Case {
    const char* what;
    EclipseFrame frame;
    double uncertainty;
    bool holds;
  } cases[] = {
      {"outside the zone by 5, uncertain by 4", At(205, 0), 4, true},
      {"outside the zone by 5, uncertain by 6", At(205, 0), 6, false},
      {"inside the zone", At(150, 0), 0.001, false},
      {"outside, but near the wrap", At(10795, 0), 6, false},
      {"outside, not a number", At(std::nan(""), 0), 1, false},
  };
  for (const Case& c : cases) {
    UnchangedFrames unchanged(c.frame, MJD_2012, SearchStep::Hour, nullptr, {c.uncertainty, 0});
    EXPECT_EQ(unchanged.OutsideApproachZone().SameStep(0, false).HoldsNow(), c.holds) << c.what;
  }
  // A 13-day step: the frame must be far east by more than the uncertainty.
  UnchangedFrames farEast(At(-203, 0), MJD_2012, SearchStep::Far, nullptr, {2, 0});
  EXPECT_TRUE(farEast.OutsideApproachZone().SameStep(0, false).HoldsNow());
  UnchangedFrames nearFarEast(At(-201, 0), MJD_2012, SearchStep::Far, nullptr, {2, 0});
  EXPECT_FALSE(nearFarEast.OutsideApproachZone().SameStep(0, false).HoldsNow());
}

// On the floored offsets the step needs a slack of the floors, except where the probe's floors
// are certain (no whole arcminute within its uncertainty): then its floored separation, and so
// its step, are the frame's own.
TEST(UncertainFrames, CertainFloorsDecideTheFlooredStepOfTheFrameItself) {
  // Separation 99.2 from the floored offsets (-70, -70): 0.8 inside the minute radius.
  const EclipseFrame frame = At(-69.5, -69.5);
  UnchangedFrames certain(frame, MJD_2012, SearchStep::Minute, nullptr, {0.01, 0});
  EXPECT_TRUE(certain.InsideSearchBox().DiscsApart().SameStep(10000, true).HoldsNow());
  EXPECT_EQ(certain.Count(), 0);  // the frames after it keep the slack
  UnchangedFrames uncertainFloor(At(-69.995, -69.5), MJD_2012, SearchStep::Minute, nullptr,
                                 {0.01, 0});
  EXPECT_FALSE(uncertainFloor.InsideSearchBox().DiscsApart().SameStep(10000, true).HoldsNow());
}

}  // namespace
}  // namespace mirato

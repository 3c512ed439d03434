// The boxes of the frames over a span against the full frames at instants of the span, and what a
// box keeps.
#include "eclipse/fast/FrameSpan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "constants/Constants.h"
#include "eclipse/EclipseGeometry.h"
#include "eclipse/fast/FrameMotion.h"
#include "eclipse/fast/FrameProbe.h"
#include "ephemeris/JointSeries.h"

namespace mirato {
namespace {

// How far inside its box a frame lies, as a share of the box's half width from its middle (at
// most 1 inside); the worst of each.
struct Worst {
  double offsets = 0, discs = 0;
  static double Share(double value, double low, double high) {
    const double middle = (low + high) / 2, half = (high - low) / 2;
    return half > 0 ? std::fabs(value - middle) / half : (value == middle ? 0 : 2);
  }
  void Add(const FrameSpanBox& box, const EclipseFrame& full) {
    const OffsetsRange& r = box.offsets;
    const double separation = std::hypot(full.dx, full.dy);
    const double floored = std::hypot(std::floor(full.dx), std::floor(full.dy));
    for (const double share :
         {Share(full.dx, r.xLow, r.xHigh), Share(full.dy, r.yLow, r.yHigh),
          Share(separation, r.separationLow, r.separationHigh),
          Share(floored, box.flooredSeparationLow, box.flooredSeparationHigh)}) {
      offsets = std::max(offsets, share);
    }
    discs = std::max({discs, Share(full.primaryRadius, box.primaryLow, box.primaryHigh),
                      Share(full.moonRadius, box.moonLow, box.moonHigh)});
  }
};

SpanEnd ProbedEnd(const FrameProbe& probe, double mjd) {
  return {mjd, probe.frame.dx, probe.frame.dy, true, probe.uncertainty.offsets};
}

// Spans from a minute to three days at random places within the expansion's reach, over the
// whole span where probes are made (years -9100 to 13000), for observers anywhere (the poles and
// the date line among them), their ends probed or (the first, now and then) computed in full;
// full frames at their ends and at random instants between. (A box that would reach the offsets'
// wrap is none.)
TEST(FrameSpan, FullFramesLieWithinTheBoxesBetweenTheEndsOfTheirSpans) {
  std::mt19937_64 random(2027);
  std::uniform_real_distribution<double> centuries(-FRAME_MOTION_CENTURIES + 1.1,
                                                   FRAME_MOTION_CENTURIES - 1.1);
  std::uniform_real_distribution<double> unit(0, 1), longitude(-PI_VALUE, PI_VALUE),
      latitude(-PI_VALUE / 2, PI_VALUE / 2);
  Worst solar, lunar;
  int compared = 0, boxes = 0;
  for (int i = 0; i < 4000; ++i) {
    const double centreMjd = 15019.5 + centuries(random) * 36525;
    const SumsExpansion near = JointSeries(centreMjd).Expansion(centreMjd);
    const SunOverReach sun = SunOverTheReach(near);
    const double length = i % 3 == 0 ? unit(random) / 24 : 3 * unit(random);
    const double from = centreMjd - PROBE_MOST_DAYS + (2 * PROBE_MOST_DAYS - length) * unit(random);
    const double to = from + length;
    const double lon = i % 7 == 0 ? PI_VALUE : longitude(random);
    const double lat = i % 11 == 0 ? (i % 2 ? 1 : -1) * 89.9 / DEG : latitude(random);
    const bool fullStart = i % 5 == 0;
    const auto solarEnd = [&](double mjd, bool full) {
      if (!full) return ProbedEnd(*SolarFrameProbe(near, mjd, lon, lat), mjd);
      const EclipseFrame f = SolarFrameGeometry(mjd, lon, lat);
      return SpanEnd{mjd, f.dx, f.dy, false, 0};
    };
    const auto lunarEnd = [&](double mjd, bool full) {
      if (!full) return ProbedEnd(*LunarFrameProbe(near, mjd), mjd);
      const EclipseFrame f = LunarFrameGeometry(mjd);
      return SpanEnd{mjd, f.dx, f.dy, false, 0};
    };
    const std::optional<FrameSpanBox> solarBox =
        SolarFrameSpanBetween(near, sun, solarEnd(from, fullStart), solarEnd(to, false), lon, lat);
    const std::optional<FrameSpanBox> lunarBox =
        LunarFrameSpanBetween(near, sun, lunarEnd(from, fullStart), lunarEnd(to, false));
    if (!solarBox || !lunarBox) continue;
    ++boxes;
    for (int k = 0; k < 6; ++k) {
      const double mjd = k == 0 ? from : k == 1 ? to : from + length * unit(random);
      solar.Add(*solarBox, SolarFrameGeometry(mjd, lon, lat));
      lunar.Add(*lunarBox, LunarFrameGeometry(mjd));
      ++compared;
    }
  }
  EXPECT_GT(boxes, 3600);
  EXPECT_LE(solar.offsets, 1);
  EXPECT_LE(solar.discs, 1);
  EXPECT_LE(lunar.offsets, 1);
  EXPECT_LE(lunar.discs, 1);
  std::printf("%d frames; worst share of the box: solar offsets %.9f discs %.9f, lunar %.9f %.9f\n",
              compared, solar.offsets, solar.discs, lunar.offsets, lunar.discs);
}

// A box between two ends is as wide as the frames' motion between them: for the observer's frame
// too, where the parallax turns the Moon back and forth over the hours (the motion of dx one way
// throughout, from its rates over the span, puts dx between its ends' values).
TEST(FrameSpan, ABoxBetweenTwoEndsIsTheMotionBetweenThem) {
  const double centre = 56067.5;
  const SumsExpansion near = JointSeries(centre).Expansion(centre);
  const SunOverReach sun = SunOverTheReach(near);
  const double lon = TOKYO_LONGITUDE_DEGREES / DEG, lat = TOKYO_LATITUDE_DEGREES / DEG;
  for (const double days : {1.0 / 24, 1.0, 3.0}) {
    const double from = centre + 0.5 - days / 2, to = from + days;
    const FrameSpanBox solar =
        *SolarFrameSpanBetween(near, sun, ProbedEnd(*SolarFrameProbe(near, from, lon, lat), from),
                               ProbedEnd(*SolarFrameProbe(near, to, lon, lat), to), lon, lat);
    const FrameSpanBox lunar =
        *LunarFrameSpanBetween(near, sun, ProbedEnd(*LunarFrameProbe(near, from), from),
                               ProbedEnd(*LunarFrameProbe(near, to), to));
    const double solarMotion =
        std::fabs(SolarFrameGeometry(to, lon, lat).dx - SolarFrameGeometry(from, lon, lat).dx);
    const double lunarMotion = std::fabs(LunarFrameGeometry(to).dx - LunarFrameGeometry(from).dx);
    EXPECT_LT(solar.offsets.xHigh - solar.offsets.xLow, 1.001 * solarMotion + 0.01) << days;
    EXPECT_LT(lunar.offsets.xHigh - lunar.offsets.xLow, 1.001 * lunarMotion + 0.01) << days;
  }
}

// No box beyond the reach of the expansion or the centuries of the bounds, nor backwards.
TEST(FrameSpan, NoneBeyondTheReachOrBackwards) {
  const double centre = 56067.5, lon = 1, lat = 0.5;
  const SumsExpansion near = JointSeries(centre).Expansion(centre);
  const SunOverReach sun = SunOverTheReach(near);
  const auto at = [](double mjd) { return SpanEnd{mjd, 3000, 100, true, 0}; };
  const auto probed = [&](double mjd) {
    return ProbedEnd(*SolarFrameProbe(near, mjd, lon, lat), mjd);
  };
  EXPECT_TRUE(SolarFrameSpanBetween(near, sun, probed(centre - 1), probed(centre + 1), lon, lat));
  // Ends that do not fit the rates: a wrap between them.
  EXPECT_FALSE(SolarFrameSpanBetween(near, sun, at(centre - 1), at(centre + 1), lon, lat));
  EXPECT_FALSE(
      SolarFrameSpanBetween(near, sun, at(centre), at(centre + PROBE_MOST_DAYS + 0.01), lon, lat));
  EXPECT_FALSE(LunarFrameSpanBetween(near, sun, at(centre - PROBE_MOST_DAYS - 0.01), at(centre)));
  EXPECT_FALSE(LunarFrameSpanBetween(near, sun, at(centre + 1), at(centre)));
  const double edge = 15019.5 + (FRAME_MOTION_CENTURIES - 1) * 36525;
  const SumsExpansion beyond = JointSeries(edge - 1).Expansion(edge - 1);
  EXPECT_FALSE(SunOverTheReach(beyond).valid);
  EXPECT_FALSE(
      LunarFrameSpanBetween(beyond, SunOverTheReach(beyond), at(edge - 1), at(edge + 0.5)));
}

// Where a box between two ends tells a rise, every frame of its span raises the raw magnitude
// from the one before (spans of the rise of the annular eclipse of 2012-05-21 seen from Tokyo and
// of the total lunar eclipse of 2011-12-10, from the first contact towards the greatest
// magnitude); and it does tell it for most spans short of the greatest.
TEST(FrameSpan, ABoxTellsARiseOnlyWhereEveryFrameRaisesTheMagnitude) {
  const double lon = TOKYO_LONGITUDE_DEGREES / DEG, lat = TOKYO_LATITUDE_DEGREES / DEG;
  const struct {
    bool solar;
    double contact, greatest;
  } eclipses[] = {{true, 56067.8924, 56067.9417}, {false, 55905.5220, 55905.6030}};
  std::mt19937_64 random(521);
  std::uniform_real_distribution<double> unit(0, 1);
  for (const auto& e : eclipses) {
    const SumsExpansion near = JointSeries(e.contact).Expansion(e.contact);
    const SunOverReach sun = SunOverTheReach(near);
    const MagnitudeUnit magnitudeUnit =
        e.solar ? MagnitudeUnit::PrimaryDiameter : MagnitudeUnit::MoonDiameter;
    const double r2 = e.solar ? SOLAR_MINUTE_RADIUS_SQUARED : LUNAR_MINUTE_RADIUS_SQUARED;
    const auto rising = FrameHandling(r2, true)
                            .InsideSearchBox()
                            .MagnitudeAtOrAbove(0, magnitudeUnit)
                            .MagnitudeRising(magnitudeUnit);
    const auto frame = [&](double mjd) {
      return e.solar ? SolarFrameGeometry(mjd, lon, lat) : LunarFrameGeometry(mjd);
    };
    const auto raw = [&](double mjd) {
      return e.solar ? RawSolarMagnitude(frame(mjd)) : RawLunarMagnitude(frame(mjd));
    };
    int told = 0;
    for (int i = 0; i < 100; ++i) {
      const double from = e.contact + (e.greatest - e.contact) * unit(random) * 0.9;
      const long steps = 2 + static_cast<long>(unit(random) * (e.greatest - from) * 1440);
      const double to = AdvancedBy(from, SearchStep::Minute, steps);
      const auto end = [&](double mjd) {
        return ProbedEnd(
            e.solar ? *SolarFrameProbe(near, mjd, lon, lat) : *LunarFrameProbe(near, mjd), mjd);
      };
      const std::optional<FrameSpanBox> box =
          e.solar ? SolarFrameSpanBetween(near, sun, end(from), end(to), lon, lat)
                  : LunarFrameSpanBetween(near, sun, end(from), end(to));
      ASSERT_TRUE(box);
      if (!SpanKeeps(*box, SearchStep::Minute, rising)) continue;
      ++told;
      double before = raw(from);
      for (long k = 1; k <= steps; ++k) {
        const double now = raw(AdvancedBy(from, SearchStep::Minute, k));
        ASSERT_GT(now, before) << from << " " << k;
        before = now;
      }
    }
    EXPECT_GT(told, 50) << e.solar;
  }
}

FrameSpanBox Box(double xLow, double xHigh, double yLow, double yHigh) {
  FrameSpanBox box;
  OffsetsRange& r = box.offsets;
  r = {xLow, xHigh, yLow, yHigh, 0, 0};
  const double nearX = xLow > 0 ? xLow : xHigh < 0 ? -xHigh : 0;
  const double nearY = yLow > 0 ? yLow : yHigh < 0 ? -yHigh : 0;
  r.separationLow = std::hypot(nearX, nearY);
  r.separationHigh = std::hypot(std::max(-xLow, xHigh), std::max(-yLow, yHigh));
  box.primaryLow = 15.8;
  box.primaryHigh = 15.9;
  box.moonLow = 16.6;
  box.moonHigh = 16.7;
  return box;
}

// What a box keeps, threshold by threshold: the whole box must lie on one side, with the step it
// names (on the floored offsets where the handling floors them).
TEST(FrameSpan, ABoxKeepsAHandlingOnlyWhollyOnOneSide) {
  const double r2 = SOLAR_MINUTE_RADIUS_SQUARED;
  const auto searching = FrameHandling(r2, false).OutsideApproachZone();
  const auto inBox = FrameHandling(r2, true).InsideSearchBox().DiscsApart();
  const auto touching = FrameHandling(r2, true)
                            .InsideSearchBox()
                            .MagnitudeAtOrAbove(0, MagnitudeUnit::PrimaryDiameter)
                            .MagnitudeBelow(0.5, MagnitudeUnit::PrimaryDiameter);
  const auto rising =
      FrameHandling(r2, true).InsideSearchBox().MagnitudeRising(MagnitudeUnit::PrimaryDiameter);
  const struct {
    FrameSpanBox box;
    SearchStep step;
    const FrameHandling& handling;
    bool keeps;
  } cases[] = {
      {Box(210, 2300, -300, 100), SearchStep::Hour, searching, true},
      {Box(190, 2300, -300, 100), SearchStep::Hour, searching, false},  // into the zone
      {Box(-60, 300, 151, 180), SearchStep::Hour, searching, true},     // above it
      {Box(-130, -60, -10, 10), SearchStep::Hour, searching, false},    // the minute radius
      {Box(-230, -150, 120, 130), SearchStep::Hour, searching, false},  // far east
      {Box(10590, 10790, 0, 10), SearchStep::Hour, searching, true},
      {Box(10590, 10801, 0, 10), SearchStep::Hour, searching, false},     // the wrap
      {Box(210, 2300, -300, 100), SearchStep::Minute, searching, false},  // not the step
      {Box(210, 2300, -300, 100), SearchStep::Far, searching, false},
      {Box(40, 60, -20, -10), SearchStep::Minute, inBox, true},
      {Box(20, 60, -20, -10), SearchStep::Minute, inBox, false},    // the discs touch
      {Box(60, 70.9, 70.5, 71), SearchStep::Minute, inBox, true},   // floors at 99.0
      {Box(60, 72.5, 70.5, 71), SearchStep::Minute, inBox, false},  // and at 100.4
      {Box(240, 250.9, 0, 40), SearchStep::Hour, inBox, true},      // floors at 250
      {Box(240, 251, 0, 40), SearchStep::Hour, inBox, false},       // out of the box
      {Box(18, 22, -2, 2), SearchStep::Minute, touching, true},
      {Box(18, 40, -2, 2), SearchStep::Minute, touching, false},  // the last contact
      {Box(12, 15, -2, 2), SearchStep::Minute, touching, false},  // the magnitude 0.5
      {Box(18, 22, -2, 2), SearchStep::Minute, rising, false},
  };
  for (const auto& c : cases) {
    const OffsetsRange& r = c.box.offsets;
    EXPECT_EQ(SpanKeeps(c.box, c.step, c.handling), c.keeps)
        << r.xLow << " " << r.xHigh << " " << r.yLow << " " << r.yHigh;
  }
}

}  // namespace
}  // namespace mirato

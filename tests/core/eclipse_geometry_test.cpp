// The eclipse frames at one instant: the solar and lunar worked examples, the wrap of the
// right-ascension offset, the magnitudes' clamp and truncation, and the local time's minute carry.
#include <gtest/gtest.h>

#include <cmath>

#include "constants/Constants.h"
#include "eclipse/EclipseGeometry.h"
#include "ephemeris/SunAndMoon.h"
#include "time/Calendar.h"
#include "time/Observer.h"

namespace mirato {
namespace {

constexpr double TOKYO_LONGITUDE = TOKYO_LONGITUDE_DEGREES / DEG;
constexpr double TOKYO_LATITUDE = TOKYO_LATITUDE_DEGREES / DEG;
// The worked values are given to two decimals.
constexpr double TWO_DECIMALS = 0.006;

// The instant of a local date and time (Universal Time + 9 hours).
double LocalInstant(double year, double month, double day, double hour, double minute) {
  return m2200(year, month, day) + hour / 24 + minute / 1440 - LOCAL_OFFSET_DAYS;
}

struct FrameCase {
  const char* name;
  double mjd;
  double dx, dy, primaryRadius, moonRadius, magnitude;
};

void ExpectFrame(const FrameCase& c, const EclipseFrame& frame) {
  EXPECT_NEAR(frame.dx, c.dx, TWO_DECIMALS) << c.name;
  EXPECT_NEAR(frame.dy, c.dy, TWO_DECIMALS) << c.name;
  if (c.primaryRadius != 0) {
    EXPECT_NEAR(frame.primaryRadius, c.primaryRadius, TWO_DECIMALS) << c.name;
  }
  if (c.moonRadius != 0) {
    EXPECT_NEAR(frame.moonRadius, c.moonRadius, TWO_DECIMALS) << c.name;
  }
  EXPECT_DOUBLE_EQ(frame.magnitude, c.magnitude) << c.name;
}

// The annular eclipse of 2012 May 21 from Tokyo: the Moon crosses the Sun's centre just after
// 7:34 local time. 0 marks a value the example does not give.
TEST(SolarFrame, AnnularEclipseOf2012SeenFromTokyo) {
  const double mjd = 56067 + 22.0 / 24 + 34.0 / 1440;  // local 2012-05-21 07:34
  const FrameCase cases[] = {
      {"07:34", mjd, 0.72, -0.42, 15.80, 14.86, 0.94},
      {"07:44", mjd + 10.0 / 1440, -3.10, 0.66, 0, 0, 0.87},
  };
  for (const FrameCase& c : cases) ExpectFrame(c, taiyou(c.mjd, TOKYO_LONGITUDE, TOKYO_LATITUDE));

  const CalendarDate local = taiyou(mjd, TOKYO_LONGITUDE, TOKYO_LATITUDE).localTime;
  EXPECT_EQ(local.year, 2012);
  EXPECT_EQ(local.month, 5);
  EXPECT_EQ(local.day, 21);
  EXPECT_EQ(local.hour, 7);
  EXPECT_NEAR(local.minute, 34, 1e-6);
}

TEST(SolarFrame, MoonIsTopocentric) {
  // From the Earth's centre the Moon is displaced by up to its parallax (about 57'): seen from
  // the other side of the Earth the same instant is no eclipse at all.
  const double mjd = 56067 + 22.0 / 24 + 34.0 / 1440;
  const EclipseFrame antipode = taiyou(mjd, TOKYO_LONGITUDE - PI_VALUE, -TOKYO_LATITUDE);
  EXPECT_GT(antipode.dx * antipode.dx + antipode.dy * antipode.dy, 60.0 * 60.0);
  EXPECT_LT(antipode.magnitude, 0);
}

// The parallax of the Moon for observers on the equator, by the closed forms of the topocentric
// place: the Moon is pushed away from the observer's zenith. With the Moon on the meridian
// (hour angle 0) its right ascension stays and its declination grows away from the equator; with
// the Moon 90 degrees west (setting) it moves west by arctan(rho / (r cos dec)), which the
// offsets take as a larger dx.
TEST(SolarFrame, TheParallaxPushesTheMoonAwayFromTheZenith) {
  const double mjd = 56067 + 22.0 / 24 + 34.0 / 1440;  // local 2012-05-21 07:34
  const MoonAndSun bodies = MoonAndSunPosition(mjd);
  const EquatorialPosition& moon = bodies.moon;
  double sunRa = bodies.sun.ra;
  if (sunRa > 2 * PI_VALUE) sunRa -= 2 * PI_VALUE;
  if (sunRa < 0) sunRa += 2 * PI_VALUE;
  const double geocentricDx = RightAscensionOffset(moon.ra, sunRa);
  const double geocentricDy = (moon.dec - bodies.sun.dec) * DEG * 60;
  const double rho = 0.99832707 + 0.00167644 - 3.52e-6;  // the Earth's radius at the equator
  const double r = moon.distance;
  ASSERT_GT(moon.dec, 0.3) << "a Moon well north of the equator";

  // The longitude whose sidereal time is the Moon's right ascension plus the hour angle.
  const auto longitudeAt = [&](double hourAngle) { return moon.ra + hourAngle - m4800(mjd, 0); };

  const EclipseFrame meridian = taiyou(mjd, longitudeAt(0), 0);
  const double decOnMeridian = std::atan2(r * std::sin(moon.dec), r * std::cos(moon.dec) - rho);
  EXPECT_NEAR(meridian.dx, geocentricDx, 1e-6);
  EXPECT_NEAR(meridian.dy - geocentricDy, (decOnMeridian - moon.dec) * DEG * 60, 1e-6);
  EXPECT_GT(meridian.dy, geocentricDy + 10) << "north, away from the zenith on the equator";

  const EclipseFrame setting = taiyou(mjd, longitudeAt(PI_VALUE / 2), 0);
  const double shift = std::atan(rho / (r * std::cos(moon.dec)));
  const double decSetting = std::atan(std::tan(moon.dec) * std::cos(shift));
  EXPECT_NEAR(setting.dx - geocentricDx, shift * DEG * 60, 1e-6);
  EXPECT_NEAR(setting.dy - geocentricDy, (decSetting - moon.dec) * DEG * 60, 1e-6);
  EXPECT_GT(setting.dx, geocentricDx + 50) << "west, towards the horizon it sets on";
}

// The total lunar eclipse of 2011 December 10, greatest near 23:32 local time.
TEST(LunarFrame, TotalEclipseOfDecember2011) {
  const double mjd = 55905 + 14.0 / 24 + 32.0 / 1440;  // local 2011-12-10 23:32
  const FrameCase cases[] = {
      {"23:32", mjd, 0.54, -21.54, 41.94, 15.04, 1.17},
      {"100 minutes before", mjd - 100.0 / 1440, 51.84, -21.15, 0, 0, 0.03},
  };
  for (const FrameCase& c : cases) ExpectFrame(c, tuki(c.mjd));

  const EclipseFrame later = tuki(mjd + 100.0 / 1440);
  EXPECT_NEAR(later.dx, -50.82, TWO_DECIMALS);
  EXPECT_DOUBLE_EQ(later.magnitude, 0.05);
  EXPECT_EQ(later.localTime.day, 11);
  EXPECT_EQ(later.localTime.hour, 1);
  EXPECT_NEAR(later.localTime.minute, 12, 1e-6);
}

TEST(LunarFrame, UnreducedMoonRightAscensionGivesTheOffsetOfTheReducedOne) {
  // The Moon's right ascension comes unreduced: -0.559 deg at 41036.5, 360.17 deg at 40025. The
  // single wrap gives the same offset as the angle brought into one turn would.
  for (double mjd : {41036.5, 40025.0}) {
    const MoonAndSun bodies = MoonAndSunPosition(mjd);
    double moonRa = bodies.moon.ra;
    ASSERT_TRUE(moonRa < 0 || moonRa > 2 * PI_VALUE) << mjd;
    moonRa = moonRa < 0 ? moonRa + 2 * PI_VALUE : moonRa - 2 * PI_VALUE;
    double umbraRa = bodies.sun.ra + PI_VALUE;
    if (umbraRa > 2 * PI_VALUE) umbraRa -= 2 * PI_VALUE;
    double expected = -(moonRa - umbraRa) * DEG * 60;
    if (expected > 10800) expected -= 21600;
    if (expected < -10800) expected += 21600;
    EXPECT_NEAR(tuki(mjd).dx, expected, 1e-6) << mjd;
  }
}

TEST(RightAscensionOffset, WrapsOnceIntoHalfACircle) {
  // Sun at 359.9 deg, Moon at 0.1 deg: the Moon is 12' east, not 21588' west.
  EXPECT_NEAR(RightAscensionOffset(0.1 / DEG, 359.9 / DEG), -12, 1e-9);
  EXPECT_NEAR(RightAscensionOffset(359.9 / DEG, 0.1 / DEG), 12, 1e-9);
  EXPECT_NEAR(RightAscensionOffset(10.0 / DEG, 11.0 / DEG), 60, 1e-9);  // west: positive

  EXPECT_EQ(WrappedOffset(21588), -12);
  EXPECT_EQ(WrappedOffset(-21588), 12);
  EXPECT_EQ(WrappedOffset(10800), 10800);
  EXPECT_EQ(WrappedOffset(-10800), -10800);
  EXPECT_EQ(WrappedOffset(-27000), -5400);  // the widest raw value the frames meet
}

// A frame with only the magnitudes' inputs set.
EclipseFrame Discs(double primaryRadius, double moonRadius, double dx, double dy) {
  EclipseFrame frame;
  frame.primaryRadius = primaryRadius;
  frame.moonRadius = moonRadius;
  frame.dx = dx;
  frame.dy = dy;
  return frame;
}

TEST(Magnitude, FlooredToTwoDecimalsTowardMinusInfinity) {
  // Discs 0.03' apart: the overlap is -0.001 diameters, shown as -0.01, not 0.
  const EclipseFrame justApart = Discs(15, 15, 30.03, 0);
  EXPECT_NEAR(RawSolarMagnitude(justApart), -0.001, 1e-12);
  EXPECT_DOUBLE_EQ(SolarMagnitude(justApart), -0.01);
  EXPECT_DOUBLE_EQ(LunarMagnitude(justApart), -0.01);
  EXPECT_DOUBLE_EQ(TruncatedMagnitude(0.949), 0.94);
  EXPECT_DOUBLE_EQ(TruncatedMagnitude(-0.001), -0.01);
}

TEST(Magnitude, ClampedAtMinus9Point99) {
  const EclipseFrame farApart = Discs(15.8, 14.9, 3000, 4000);
  EXPECT_EQ(RawSolarMagnitude(farApart), -9.99);
  EXPECT_EQ(RawLunarMagnitude(farApart), -9.99);
  EXPECT_DOUBLE_EQ(SolarMagnitude(farApart), -9.99);
  EXPECT_DOUBLE_EQ(LunarMagnitude(farApart), -9.99);
}

TEST(Magnitude, SolarInSunDiametersLunarInMoonDiameters) {
  // Umbra 40', Moon 15', centres 3' and 4' apart (d = 5).
  const EclipseFrame frame = Discs(40, 15, 3, 4);
  EXPECT_DOUBLE_EQ(RawSolarMagnitude(frame), 50.0 / 80);
  EXPECT_DOUBLE_EQ(RawLunarMagnitude(frame), 50.0 / 30);
  // The Moon just inside the umbra: magnitude 1; a hair out: 0.99.
  EXPECT_DOUBLE_EQ(LunarMagnitude(Discs(40, 15, 25, 0)), 1);
  EXPECT_DOUBLE_EQ(LunarMagnitude(Discs(40, 15, 25.01, 0)), 0.99);
}

TEST(SplitLocalTime, NineHoursAheadOfUniversalTime) {
  const CalendarDate local = SplitLocalTime(51544.5);  // 2000-01-01 12:00 UT
  EXPECT_EQ(local.year, 2000);
  EXPECT_EQ(local.month, 1);
  EXPECT_EQ(local.day, 1);
  EXPECT_EQ(local.hour, 21);
  EXPECT_NEAR(local.minute, 0, 1e-6);
}

TEST(SplitLocalTime, MinuteWithinATenthOf60IsCarriedIntoTheHourButNotTheDay) {
  const CalendarDate carried = SplitLocalTime(LocalInstant(2012, 5, 21, 23, 59.95));
  EXPECT_EQ(carried.day, 21);
  EXPECT_EQ(carried.hour, 24);
  EXPECT_EQ(carried.minute, 0);

  const CalendarDate kept = SplitLocalTime(LocalInstant(2012, 5, 21, 23, 59.85));
  EXPECT_EQ(kept.day, 21);
  EXPECT_EQ(kept.hour, 23);
  EXPECT_NEAR(kept.minute, 59.85, 1e-6);

  const CalendarDate midHour = SplitLocalTime(LocalInstant(2012, 5, 21, 6, 59.95));
  EXPECT_EQ(midHour.hour, 7);
  EXPECT_EQ(midHour.minute, 0);
}

}  // namespace
}  // namespace mirato

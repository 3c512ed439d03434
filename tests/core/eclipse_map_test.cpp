// The eclipse maps' geometry against NASA's published circumstances, and the curves held to the
// local circumstances the modern model computes for a place on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <optional>
#include <string>

#include "eclipse/map/EarthSurface.h"
#include "eclipse/map/EclipseNearDate.h"
#include "eclipse/map/LunarEclipseMap.h"
#include "eclipse/map/ShadowFrame.h"
#include "eclipse/map/SolarEclipseMap.h"
#include "eclipse/modern/LocalSolarEclipse.h"
#include "ephemeris/modern/Ephemeris.h"
#include "time/CivilCalendar.h"

namespace mirato::map {
namespace {

constexpr double DEGREE = 3.14159265358979323846 / 180;

std::int64_t Day(int year, int month, int day) {
  return DayNumberOfCivilDate({year, month, day}, CalendarRule::Switching);
}

// Seconds of the UT day.
double SecondsOfDay(double jd) { return (jd + 0.5 - std::floor(jd + 0.5)) * 86400; }

struct SolarMapOnDate {
  DatedEclipse dated;
  SolarEclipseMap map;
};

SolarMapOnDate SolarMapNear(int year, int month, int day) {
  const std::optional<DatedEclipse> dated =
      SolarEclipseNear(Day(year, month, day), modern::ModernEphemeris());
  if (!dated) throw std::runtime_error("no solar eclipse");
  return {*dated, *SolarEclipseMapOn(dated->track)};
}

// A place moved by km along the bearing (radians from the north through the east).
GeoPoint Moved(const GeoPoint& p, double bearing, double km) {
  return Destination(p, bearing, km / 6371.0);
}

std::optional<modern::LocalSolarEclipse> SeenFrom(const SolarMapOnDate& m, const GeoPoint& p) {
  return modern::LocalSolarEclipseOn(m.dated.track, {p.longitude * DEGREE, p.latitude * DEGREE, 0});
}

// The canon's circumstances of greatest eclipse (NASA's eclipse pages): type, gamma, magnitude.
TEST(SolarEclipseMap, TypeGammaAndMagnitudeAreTheCanons) {
  struct Case {
    int year, month, day;
    SolarEclipseKind kind;
    double gamma, magnitude;
  };
  const Case cases[] = {
      {2024, 4, 8, SolarEclipseKind::Total, 0.3431, 1.0566},
      {2023, 10, 14, SolarEclipseKind::Annular, 0.3753, 0.9520},
      {2023, 4, 20, SolarEclipseKind::Hybrid, -0.3952, 1.0132},
      {2021, 12, 4, SolarEclipseKind::Total, -0.9526, 1.0367},
      {2025, 3, 29, SolarEclipseKind::Partial, 1.0405, 0.9376},
  };
  for (const Case& c : cases) {
    const SolarMapOnDate m = SolarMapNear(c.year, c.month, c.day);
    EXPECT_EQ(m.map.kind, c.kind) << c.year;
    EXPECT_NEAR(m.map.gamma, c.gamma, 3e-4) << c.year;
    EXPECT_NEAR(m.map.magnitude, c.magnitude, 4e-4) << c.year;
    EXPECT_EQ(m.map.central, c.kind != SolarEclipseKind::Partial) << c.year;
  }
}

// 2014-04-29: annular, its axis missing the Earth (NASA: gamma -1.0000); its umbra just reaches
// Antarctica near the sunset, about 131 E 70.6 S, and the map has the one limit of that region.
TEST(SolarEclipseMap, AnAnnularEclipseWhoseAxisMissesTheEarthHasItsLimit) {
  const SolarMapOnDate m = SolarMapNear(2014, 4, 29);
  EXPECT_EQ(m.map.kind, SolarEclipseKind::Annular);
  EXPECT_FALSE(m.map.central);
  EXPECT_NEAR(m.map.gamma, -1.0, 3e-4);
  std::vector<TimedLine> limits = m.map.centralNorthLimit;
  limits.insert(limits.end(), m.map.centralSouthLimit.begin(), m.map.centralSouthLimit.end());
  ASSERT_EQ(limits.size(), 1u);
  const GeoPoint on = limits[0].points[limits[0].points.size() / 2];
  const auto inside = SeenFrom(m, Moved(on, BearingTo(on, m.map.greatest.place), 5));
  ASSERT_TRUE(inside && inside->centralBegin);
  EXPECT_EQ(inside->type, modern::SolarEclipseType::Annular);
}

TEST(SolarEclipseMap, TheCentralLineOf2024CrossesTheGreatestEclipse) {
  const SolarMapOnDate m = SolarMapNear(2024, 4, 8);
  // NASA: 18:17:15 UT at 25.3 N, 104.1 W; the path 197.5 km wide, totality 4 m 28 s, the Sun
  // 69.8 degrees high.
  const SolarGreatestEclipse& g = m.map.greatest;
  EXPECT_NEAR(SecondsOfDay(g.jd), 18 * 3600 + 17 * 60 + 15, 5);
  EXPECT_NEAR(g.place.longitude, -104.1, 0.06);
  EXPECT_NEAR(g.place.latitude, 25.3, 0.06);
  EXPECT_NEAR(*g.widthKm, 197.5, 1.5);
  EXPECT_NEAR(*g.durationSeconds, 268, 1.5);
  EXPECT_NEAR(g.sunAltitude, 69.8, 0.1);

  // The line: one point a minute, ending on the horizon, passing the greatest eclipse at its
  // instant.
  const std::vector<CentralPoint>& line = m.map.centralLine;
  ASSERT_GT(line.size(), 150u);
  EXPECT_NEAR(line.front().sunAltitude, 0, 0.5);
  EXPECT_NEAR(line.back().sunAltitude, 0, 0.5);
  for (size_t k = 2; k + 1 < line.size(); ++k) {
    EXPECT_NEAR((line[k].jd - line[k - 1].jd) * 1440, 1, 1e-6);
  }
  size_t nearest = 0;
  for (size_t k = 0; k < line.size(); ++k) {
    if (std::fabs(line[k].jd - g.jd) < std::fabs(line[nearest].jd - g.jd)) nearest = k;
  }
  // Within half a minute of the instant the shadow moves some 20 km.
  EXPECT_LT(SurfaceDistanceKm(line[nearest].place, g.place), 25);
  EXPECT_NEAR(line[nearest].widthKm, 197.5, 3);
  EXPECT_TRUE(line[nearest].total);
}

// A place on a limit sees the phase just touch it; a little inside it sees the phase, a little
// outside it does not.
TEST(SolarEclipseMap, PlacesOnTheLimitsSeeThePhaseJustTouch) {
  const SolarMapOnDate m = SolarMapNear(2024, 4, 8);
  struct Case {
    const char* name;
    const std::vector<TimedLine>* limit;
    bool central;
  };
  const Case cases[] = {
      {"central north", &m.map.centralNorthLimit, true},
      {"central south", &m.map.centralSouthLimit, true},
      {"partial south", &m.map.partialSouthLimit, false},
  };
  const GeoPoint towards = m.map.greatest.place;
  for (const Case& c : cases) {
    ASSERT_EQ(c.limit->size(), 1u) << c.name;
    const TimedLine& line = c.limit->front();
    const GeoPoint on = line.points[line.points.size() / 2];
    const double inward =
        BearingTo(on, c.central ? towards : m.map.centralLine[m.map.centralLine.size() / 2].place);
    const auto seen = [&](const GeoPoint& p) -> double {
      const auto e = SeenFrom(m, p);
      if (!e) return -1;
      if (!c.central) return e->magnitude;
      return e->centralBegin ? (e->centralEnd->jdUt - e->centralBegin->jdUt) * 86400 : -1;
    };
    const double atLimit = seen(on);
    if (c.central) {
      EXPECT_LT(atLimit, 2) << c.name;  // seconds, or no central phase at all
      EXPECT_GT(seen(Moved(on, inward, 2)), 10) << c.name;
      EXPECT_LT(seen(Moved(on, inward + 3.14159265, 2)), 0) << c.name;
    } else {
      EXPECT_LT(atLimit, 1e-3) << c.name;
      EXPECT_GT(seen(Moved(on, inward, 20)), 0) << c.name;
      EXPECT_LT(seen(Moved(on, inward + 3.14159265, 20)), 0) << c.name;
    }
  }
}

TEST(SolarEclipseMap, APartialEclipseHasNoCentralLineAndItsCurvesStayInDaylight) {
  const SolarMapOnDate m = SolarMapNear(2025, 3, 29);
  EXPECT_TRUE(m.map.centralLine.empty());
  EXPECT_TRUE(m.map.centralNorthLimit.empty());
  EXPECT_TRUE(m.map.centralSouthLimit.empty());
  EXPECT_FALSE(m.map.greatest.durationSeconds.has_value());
  // Its greatest eclipse is on the horizon, at the place of the limb nearest the axis.
  EXPECT_NEAR(m.map.greatest.sunAltitude, 0, 0.05);
  EXPECT_EQ(m.map.partialSouthLimit.size(), 1u);
  ASSERT_EQ(m.map.magnitudes.size(), 4u);
  // A place on a curve of magnitude 0.6 sees that magnitude at its greatest eclipse.
  const TimedLine& curve = m.map.magnitudes[2].lines.at(0);
  const auto e = SeenFrom(m, curve.points[curve.points.size() / 2]);
  ASSERT_TRUE(e.has_value());
  EXPECT_NEAR(e->magnitude, 0.6, 2e-3);
  EXPECT_GT(e->greatest.altitude, 0);
}

// The distance from p to a line, km: each segment on the plane tangent at p (segments are tens of
// km long, so this errs by metres).
double KmFromLine(const GeoPoint& p, const GeoLine& line) {
  const auto local = [&](const GeoPoint& q) {
    const double east = std::remainder(q.longitude - p.longitude, 360.0);
    return std::pair{east * DEGREE * 6371.0 * std::cos(p.latitude * DEGREE),
                     (q.latitude - p.latitude) * DEGREE * 6371.0};
  };
  double least = 1e9;
  for (size_t k = 0; k + 1 < line.size(); ++k) {
    if (SurfaceDistanceKm(p, line[k]) > 500) continue;
    const auto [ax, ay] = local(line[k]);
    const auto [bx, by] = local(line[k + 1]);
    const double length2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    const double s =
        length2 > 0 ? std::clamp(-(ax * (bx - ax) + ay * (by - ay)) / length2, 0.0, 1.0) : 0.0;
    least = std::min(least, std::hypot(ax + s * (bx - ax), ay + s * (by - ay)));
  }
  return least;
}

double SunAltitudeAt(const SolarMapOnDate& m, const GeoPoint& p, double jd) {
  return SunAltitude(ShadowFrameAt(m.dated.track, jd), EarthPointOf(p)) / DEGREE;
}

// Where the shadow grazes the Earth, a curve's places are reached in one order and then back; the
// curves of equal magnitude still run on to the horizon, ending on the curve of the greatest
// eclipse at sunrise or sunset.
TEST(SolarEclipseMap, TheCurvesOfEqualMagnitudeEndOnTheCurveOfTheGreatestEclipseOnTheHorizon) {
  const SolarMapOnDate m = SolarMapNear(2024, 4, 8);
  GeoLine greatestAtSunrise, greatestAtSunset;
  for (const HorizonCurve& h : m.map.horizon) {
    if (h.phase != HorizonPhase::Greatest) continue;
    GeoLine& to = h.sunrise ? greatestAtSunrise : greatestAtSunset;
    to.insert(to.end(), h.line.points.begin(), h.line.points.end());
  }
  ASSERT_FALSE(greatestAtSunrise.empty());
  ASSERT_FALSE(greatestAtSunset.empty());
  for (const MagnitudeCurve& curve : m.map.magnitudes) {
    ASSERT_EQ(curve.lines.size(), 2u) << curve.magnitude;  // north and south of the path
    for (const TimedLine& line : curve.lines) {
      // The earlier end at sunrise, west; the later at sunset, east.
      EXPECT_LT(KmFromLine(line.points.front(), greatestAtSunrise), 2) << curve.magnitude;
      EXPECT_LT(KmFromLine(line.points.back(), greatestAtSunset), 2) << curve.magnitude;
      EXPECT_NEAR(SunAltitudeAt(m, line.points.front(), line.jd.front()), 0, 0.01);
      EXPECT_NEAR(SunAltitudeAt(m, line.points.back(), line.jd.back()), 0, 0.01);
    }
  }
  // The curve of 0.4 south of the path reaches the Pacific west of 150 W.
  const TimedLine& south = m.map.magnitudes[1].lines[0].points.front().latitude <
                                   m.map.magnitudes[1].lines[1].points.front().latitude
                               ? m.map.magnitudes[1].lines[0]
                               : m.map.magnitudes[1].lines[1];
  EXPECT_LT(south.points.front().longitude, -150);
}

// No curve is drawn twice: no stretch of one line longer than 20 km lies within a kilometre of
// another line of its kind (lines of a curve meet only at their ends). The total eclipse, a hybrid
// one, a partial one whose sunrise and sunset curves make one figure of eight, and one whose
// sunrise curve crosses the polar day.
TEST(SolarEclipseMap, NoCurveIsTracedTwice) {
  const int dates[][3] = {{2024, 4, 8}, {2023, 4, 20}, {1996, 10, 12}, {1744, 10, 6}};
  for (const auto& date : dates) {
    const SolarMapOnDate m = SolarMapNear(date[0], date[1], date[2]);
    std::vector<std::pair<std::string, std::vector<GeoLine>>> kinds = {
        {"central north", {}}, {"central south", {}}, {"partial north", {}}, {"partial south", {}}};
    const std::vector<TimedLine>* limits[] = {&m.map.centralNorthLimit, &m.map.centralSouthLimit,
                                              &m.map.partialNorthLimit, &m.map.partialSouthLimit};
    for (int k = 0; k < 4; ++k) {
      for (const TimedLine& l : *limits[k]) kinds[k].second.push_back(l.points);
    }
    for (const MagnitudeCurve& c : m.map.magnitudes) {
      kinds.push_back({"magnitude " + std::to_string(c.magnitude), {}});
      for (const TimedLine& l : c.lines) kinds.back().second.push_back(l.points);
    }
    for (int phase = 0; phase < 3; ++phase) {
      kinds.push_back({"horizon " + std::to_string(phase), {}});
      for (const HorizonCurve& h : m.map.horizon) {
        if (static_cast<int>(h.phase) == phase) kinds.back().second.push_back(h.line.points);
      }
    }
    for (const auto& [name, lines] : kinds) {
      for (size_t a = 0; a < lines.size(); ++a) {
        for (size_t b = 0; b < lines.size(); ++b) {
          if (a == b) continue;
          double stretch = 0, longest = 0;
          for (size_t k = 0; k < lines[a].size(); ++k) {
            if (KmFromLine(lines[a][k], lines[b]) < 1) {
              if (k > 0 && stretch >= 0) stretch += SurfaceDistanceKm(lines[a][k - 1], lines[a][k]);
              if (stretch < 0) stretch = 0;
            } else {
              stretch = -1;
            }
            longest = std::max(longest, stretch);
          }
          EXPECT_LT(longest, 20) << date[0] << " " << name << " lines " << a << " and " << b;
        }
      }
    }
  }
}

// A hybrid eclipse's umbra shrinks to a point where it turns from annular to total and back: its
// limits cross there on the central line, and each runs on from the horizon to the horizon.
TEST(SolarEclipseMap, AHybridEclipsesLimitsRunThroughItsChanges) {
  const SolarMapOnDate m = SolarMapNear(2023, 4, 20);
  for (const std::vector<TimedLine>* limit : {&m.map.centralNorthLimit, &m.map.centralSouthLimit}) {
    std::vector<TimedLine> pieces = *limit;
    std::sort(pieces.begin(), pieces.end(),
              [](const TimedLine& a, const TimedLine& b) { return a.jd.front() < b.jd.front(); });
    ASSERT_FALSE(pieces.empty());
    EXPECT_NEAR(SunAltitudeAt(m, pieces.front().points.front(), pieces.front().jd.front()), 0,
                0.01);
    EXPECT_NEAR(SunAltitudeAt(m, pieces.back().points.back(), pieces.back().jd.back()), 0, 0.01);
    for (size_t k = 0; k + 1 < pieces.size(); ++k) {
      EXPECT_LT(SurfaceDistanceKm(pieces[k].points.back(), pieces[k + 1].points.front()), 0.1);
    }
  }
}

// The least distance from a place to the places of some lines, km (their places some tens of km
// apart: within a few hundred metres of the line's own at the distances here).
double KmFromPlacesOf(const GeoPoint& p, const std::vector<TimedLine>& lines) {
  double least = 1e9;
  for (const TimedLine& line : lines) {
    for (const GeoPoint& q : line.points) least = std::min(least, SurfaceDistanceKm(p, q));
  }
  return least;
}

// The path's width is the ground's between its limits, also where the axis grazes the Earth and
// the half towards the horizon is the wider: 807-02-11, total, gamma 0.967, its path some 1,600
// km wide (the tangent plane's reckoning, 1,330 km); 2021-12-04, gamma -0.953. Where one edge
// misses the Earth, the path ends on the horizon: 2003-05-31, annular, gamma 0.996, its
// southern limit some 900 km from the greatest eclipse, the Sun 3 degrees high (the tangent
// plane would have the path 4,400 km wide).
TEST(SolarEclipseMap, ThePathsWidthIsTheGroundsBetweenItsLimits) {
  const int bothLimits[][3] = {{807, 2, 11}, {2021, 12, 4}};
  for (const auto& date : bothLimits) {
    const SolarMapOnDate m = SolarMapNear(date[0], date[1], date[2]);
    for (size_t k = m.map.centralLine.size() / 4; k < m.map.centralLine.size() * 3 / 4; k += 4) {
      const CentralPoint& c = m.map.centralLine[k];
      const double across = KmFromPlacesOf(c.place, m.map.centralNorthLimit) +
                            KmFromPlacesOf(c.place, m.map.centralSouthLimit);
      EXPECT_NEAR(c.widthKm, across, 0.02 * across) << date[0] << " at " << k;
    }
  }
  const SolarMapOnDate m = SolarMapNear(2003, 5, 31);
  ASSERT_TRUE(m.map.centralNorthLimit.empty());
  const double toTheLimit = KmFromPlacesOf(m.map.greatest.place, m.map.centralSouthLimit);
  EXPECT_GT(*m.map.greatest.widthKm, toTheLimit);
  EXPECT_LT(*m.map.greatest.widthKm, 1.6 * toTheLimit);
}

// Each place of a sunrise or sunset curve sees its phase (the first or last contact) at the
// curve's instant, also on a curve that closes on itself, its beginning and its end joined where
// the penumbra's edge just touches the place on the horizon: 2035-03-09, whose curve of the
// eclipse beginning at sunset runs into the one of its end.
TEST(SolarEclipseMap, ThePlacesOfASunriseOrSunsetCurveSeeItsContactThen) {
  const SolarMapOnDate m = SolarMapNear(2035, 3, 9);
  int seen = 0;
  for (const HorizonCurve& h : m.map.horizon) {
    if (h.phase == HorizonPhase::Greatest) continue;
    for (size_t k = 1; k + 1 < h.line.points.size(); k += 7) {
      const auto e = SeenFrom(m, h.line.points[k]);
      if (!e || e->magnitude < 1e-3) continue;  // grazes, whose contacts are barely defined
      const double contact =
          h.phase == HorizonPhase::Begin ? e->partialBegin.jdUt : e->partialEnd.jdUt;
      EXPECT_NEAR((contact - h.line.jd[k]) * 86400, 0, 2)
          << (h.sunrise ? "sunrise " : "sunset ") << static_cast<int>(h.phase) << " at " << k;
      ++seen;
    }
  }
  EXPECT_GT(seen, 100);
}

TEST(SolarEclipseMap, TheEclipseOfADateOrTheNearestWithinFifteenDays) {
  const auto greatestDay = [](std::int64_t day) -> std::int64_t {
    const std::optional<DatedEclipse> e = SolarEclipseNear(day, modern::ModernEphemeris());
    return e ? static_cast<std::int64_t>(std::floor(e->jdGreatest + 0.5)) : 0;
  };
  EXPECT_EQ(greatestDay(Day(2024, 4, 8)), Day(2024, 4, 8));
  EXPECT_EQ(greatestDay(Day(2024, 3, 25)), Day(2024, 4, 8));
  EXPECT_EQ(greatestDay(Day(2024, 4, 23)), Day(2024, 4, 8));
  EXPECT_EQ(greatestDay(Day(2024, 3, 23)), 0);
  EXPECT_EQ(greatestDay(Day(2024, 6, 1)), 0);
}

TEST(LunarEclipseMap, TheMoonStandsInTheZenithOverTheSubLunarPointAndOnTheHorizonAroundIt) {
  // The total eclipse of 2025-03-14 (greatest 06:58:43 UT).
  const std::optional<DatedEclipse> dated =
      LunarEclipseNear(Day(2025, 3, 14), modern::ModernEphemeris());
  ASSERT_TRUE(dated.has_value());
  EXPECT_NEAR(SecondsOfDay(dated->jdGreatest), 6 * 3600 + 58 * 60 + 43, 10);
  const LunarEclipseMap map = LunarEclipseMapOf(dated->track, *LunarEclipseOfTrack(dated->track));
  std::vector<std::string> names;
  for (const LunarContactMap& c : map.contacts) names.push_back(c.contact);
  EXPECT_EQ(names, (std::vector<std::string>{"P1", "U1", "U2", "greatest", "U3", "U4", "P4"}));
  const LunarContactMap& greatest = map.contacts[3];
  EXPECT_EQ(greatest.jd, dated->jdGreatest);
  EXPECT_GT(MoonAltitude(dated->track, greatest.subLunar, greatest.jd), 89.999 * DEGREE);
  // Over the eastern Pacific, west of Ecuador.
  EXPECT_NEAR(greatest.subLunar.longitude, -103, 2);
  EXPECT_NEAR(greatest.subLunar.latitude, 2.5, 1.5);
  for (const GeoPoint& p : greatest.horizon) {
    EXPECT_NEAR(MoonAltitude(dated->track, p, greatest.jd), 0, 1e-8);
  }

  // The regions: the sub-lunar point of the greatest eclipse sees all of the umbral phase, its
  // antipode none of it; U1's sub-lunar point the beginning only when the Moon sets there
  // before U4, U4's the end.
  ASSERT_TRUE(map.umbral);
  const auto seenAt = [&](const GeoPoint& p) {
    int found = -1;
    for (const VisibilityRegion& r : map.regions) {
      for (const GeoLine& ring : r.polygons) {
        if (InsideRing(ring, p)) {
          EXPECT_EQ(found, -1) << "in two regions";
          found = static_cast<int>(r.seen);
        }
      }
    }
    return found;
  };
  const GeoPoint s = greatest.subLunar;
  EXPECT_EQ(seenAt(s), static_cast<int>(PhaseSeen::All));
  EXPECT_EQ(seenAt({std::remainder(s.longitude + 180, 360), -s.latitude}),
            static_cast<int>(PhaseSeen::None));
  const GeoPoint atU1 = map.contacts[1].subLunar;
  // 95 degrees west of U1's sub-lunar point the Moon rose after U1 and is up at U4.
  EXPECT_EQ(seenAt({std::remainder(atU1.longitude - 95, 360), 0}),
            static_cast<int>(PhaseSeen::End));
  const GeoPoint atU4 = map.contacts[5].subLunar;
  EXPECT_EQ(seenAt({std::remainder(atU4.longitude + 95, 360), 0}),
            static_cast<int>(PhaseSeen::Beginning));
}

// Regions that reach the antimeridian are split there: a ring's edge from it runs along it or
// along a parallel. An edge that left it for another meridian would cross the map, over the
// regions beside it.
TEST(LunarEclipseMap, RegionsSplitAtTheAntimeridianStayThere) {
  for (const auto& [year, month, day] : {std::tuple{2019, 1, 21}, {2021, 11, 19}, {2023, 5, 5}}) {
    const std::optional<DatedEclipse> dated =
        LunarEclipseNear(Day(year, month, day), modern::ModernEphemeris());
    ASSERT_TRUE(dated.has_value()) << year;
    const LunarEclipseMap map = LunarEclipseMapOf(dated->track, *LunarEclipseOfTrack(dated->track));
    for (const VisibilityRegion& r : map.regions) {
      for (const GeoLine& ring : r.polygons) {
        for (size_t k = 1; k < ring.size(); ++k) {
          const GeoPoint &a = ring[k - 1], &b = ring[k];
          if ((std::fabs(a.longitude) == 180) != (std::fabs(b.longitude) == 180)) {
            EXPECT_EQ(a.latitude, b.latitude) << year << ": " << a.longitude << " " << b.longitude;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace mirato::map

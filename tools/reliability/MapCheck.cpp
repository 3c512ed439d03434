#include "MapCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "CheckRun.h"
#include "LogCheck.h"
#include "XmlCheck.h"
#include "eclipse/map/EarthSurface.h"
#include "eclipse/map/EclipseNearDate.h"
#include "eclipse/map/LunarEclipseMap.h"
#include "eclipse/map/MapDocument.h"
#include "eclipse/map/MapPicture.h"
#include "eclipse/map/ShadowFrame.h"
#include "eclipse/map/SolarEclipseMap.h"
#include "eclipse/modern/LocalSolarEclipse.h"
#include "eclipse/modern/Syzygies.h"
#include "ephemeris/modern/DeltaT.h"
#include "ephemeris/modern/Ephemeris.h"
#include "ephemeris/modern/ModernConstants.h"
#include "time/CivilCalendar.h"

namespace mirato {
namespace {

using namespace modern;
using map::GeoLine;
using map::GeoPoint;
using map::TimedLine;

constexpr double SECOND_DAYS = 1.0 / 86400;
// The longest straight piece a curve of a map may be drawn with, km.
constexpr double LONGEST_CHORD_KM = 100;

// ---- The tally --------------------------------------------------------------------------------

// Each measure is held to a limit; the share of it the worst case reached is reported, and the
// first problems in full (one fault may show on every map).
class Tally {
 public:
  long solarMaps = 0, lunarMaps = 0, checks = 0, problems = 0;
  // The maps of the kinds the check is meant to meet.
  std::map<std::string, long> met;

  void Problem(const std::string& what) {
    if (++problems <= 12) std::fprintf(stderr, "maps: %s\n", what.c_str());
  }
  void True(bool holds, const std::string& eclipse, const std::string& what) {
    ++checks;
    if (!holds) Problem(eclipse + ": " + what);
  }
  // value within limit (a value that is no number is not).
  void Within(const std::string& eclipse, const std::string& what, double value, double limit) {
    ++checks;
    const double share = std::fabs(value) / limit;
    double& worst = worst_[what];
    if (share > worst) worst = share;
    if (!(share <= 1)) {
      char text[160];
      std::snprintf(text, sizeof text, ": %s %.6g (within %g)", what.c_str(), value, limit);
      Problem(eclipse + text);
    }
  }
  void Report() const {
    std::printf("maps: %ld solar and %ld lunar maps, %ld checks, %ld problems; the maps met:",
                solarMaps, lunarMaps, checks, problems);
    for (const auto& [kind, count] : met) std::printf(" %s %ld,", kind.c_str(), count);
    std::printf(" the farthest measures:");
    std::vector<std::pair<double, std::string>> worst;
    for (const auto& [what, share] : worst_) worst.emplace_back(share, what);
    std::sort(worst.rbegin(), worst.rend());
    for (std::size_t k = 0; k < worst.size() && k < 3; ++k) {
      std::printf("%s %s %.0f %%", k ? "," : "", worst[k].second.c_str(), 100 * worst[k].first);
    }
    std::printf("\n");
  }

 private:
  std::map<std::string, double> worst_;
};

// ---- Places on the Earth ----------------------------------------------------------------------

GeodeticPlace GeodeticOf(const GeoPoint& p) {
  return {p.longitude * RADIANS_PER_DEGREE, p.latitude * RADIANS_PER_DEGREE, 0};
}

// " at 139.7450 E 35.6540 N"
std::string At(const GeoPoint& p) {
  char text[64];
  std::snprintf(text, sizeof text, " at %.4f E %.4f N", p.longitude, p.latitude);
  return text;
}

bool OnTheEarth(const GeoPoint& p) {
  return std::isfinite(p.longitude) && std::isfinite(p.latitude) && std::fabs(p.latitude) <= 90 &&
         std::fabs(p.longitude) <= 180;
}

struct Unit {
  double x, y, z;
};

Unit UnitOf(const GeoPoint& p) {
  const double phi = p.latitude * RADIANS_PER_DEGREE, lambda = p.longitude * RADIANS_PER_DEGREE;
  return {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
}

// A place moved by km along the bearing (radians from the north through the east).
GeoPoint Moved(const GeoPoint& p, double bearing, double km) {
  return map::Destination(p, bearing, km / map::EARTH_MEAN_RADIUS_KM);
}

// The place of the line nearest p and how far, km: the nearest place of each chord, lifted onto
// the sphere (a chord between places far apart passes below the surface: between places 1,000 km
// apart by 20 km).
struct Nearest {
  GeoPoint place;
  double km;
  std::size_t from;  // on the chord from line[from] to line[from + 1] (or at line[from])
  double share;      // of the chord from line[from]
};

Nearest NearestOnLine(const GeoPoint& p, const GeoLine& line) {
  const Unit u = UnitOf(p);
  Nearest best{line.front(), 1e9, 0, 0};
  for (std::size_t k = 0; k < line.size(); ++k) {
    const Unit a = UnitOf(line[k]), b = UnitOf(line[k + 1 < line.size() ? k + 1 : k]);
    const Unit ab{b.x - a.x, b.y - a.y, b.z - a.z}, au{u.x - a.x, u.y - a.y, u.z - a.z};
    const double length2 = ab.x * ab.x + ab.y * ab.y + ab.z * ab.z;
    const double s =
        length2 > 0 ? std::clamp((au.x * ab.x + au.y * ab.y + au.z * ab.z) / length2, 0.0, 1.0) : 0;
    const Unit chord{a.x + s * ab.x, a.y + s * ab.y, a.z + s * ab.z};
    const double r = std::hypot(chord.x, chord.y, chord.z);
    const Unit q{chord.x / r, chord.y / r, chord.z / r};
    const double km =
        2 * map::EARTH_MEAN_RADIUS_KM * std::asin(std::hypot(u.x - q.x, u.y - q.y, u.z - q.z) / 2);
    if (km < best.km) {
      best = {{std::atan2(q.y, q.x) / RADIANS_PER_DEGREE, std::asin(q.z) / RADIANS_PER_DEGREE},
              km,
              k,
              s};
    }
  }
  return best;
}

// The geometric altitudes of the Sun's and the Moon's centres at a place, degrees, from the
// ephemeris itself (not the map's track).
struct Altitudes {
  double sun, moon;
};

Altitudes AltitudesAt(const GeoPoint& p, double jd) {
  const ApparentPlaces places = ModernEphemeris().PlacesAt(jd);
  const GeodeticPlace place = GeodeticOf(p);
  const double gast = places.greenwichApparentSiderealTime;
  return {TopocentricOf(places.sun, place, gast).altitude / RADIANS_PER_DEGREE,
          TopocentricOf(places.moon, place, gast).altitude / RADIANS_PER_DEGREE};
}

// ---- Which eclipses ---------------------------------------------------------------------------

struct CheckedEclipse {
  bool solar;
  map::DatedEclipse dated;
};

std::int64_t DayNumberOf(double jd) { return static_cast<std::int64_t>(std::floor(jd + 0.5)); }

// Every eclipse of the kind whose syzygy falls within the years, as the maps find them.
void AddEclipses(std::vector<CheckedEclipse>& eclipses, bool solar, double firstYear,
                 double years) {
  const double jdFrom = J2000 + (firstYear - 2000) * 365.25, jdUntil = jdFrom + years * 365.25;
  const Syzygy syzygy = solar ? Syzygy::NewMoon : Syzygy::FullMoon;
  double last = -1e99;
  for (double k = LunationNear(jdFrom); k <= LunationNear(jdUntil); ++k) {
    if (FarFromTheNodes(k, syzygy)) continue;
    const std::int64_t day = DayNumberOf(UniversalTimeFromTerrestrial(EstimatedSyzygy(k, syzygy)));
    std::optional<map::DatedEclipse> dated = solar ? map::SolarEclipseNear(day, ModernEphemeris())
                                                   : map::LunarEclipseNear(day, ModernEphemeris());
    if (!dated || std::fabs(dated->jdGreatest - last) < 2) continue;
    last = dated->jdGreatest;
    eclipses.push_back({solar, std::move(*dated)});
  }
}

std::vector<CheckedEclipse> EclipsesToCheck(bool longCheck) {
  struct Span {
    double firstYear, years;
  };
  std::vector<Span> spans;
  if (longCheck) {
    for (const double year : {-8000, -4000, -1999, -500, 0, 800, 1500, 1900, 2000, 2024, 2100, 2500,
                              3000, 5000, 8000}) {
      spans.push_back({year, 20});
    }
  } else {
    // 2014 ... 2024 holds maps over both poles (2015-03-20, 2021-06-10, 2021-12-04), across the
    // antimeridian (2016-03-09), partial ones of every gamma up to 1.49 (2018-07-13), central
    // ones with gamma near 1 (2015-03-20, 0.945; 2021-12-04, -0.953), an annular eclipse whose
    // axis misses the Earth (2014-04-29) and a hybrid one (2023-04-20).
    spans = {{2014, 11}, {-1999, 3}, {3000, 3}};
  }
  std::vector<CheckedEclipse> eclipses;
  for (const Span& span : spans) {
    AddEclipses(eclipses, true, span.firstYear, span.years);
    AddEclipses(eclipses, false, span.firstYear, span.years);
  }
  // The hybrid eclipse of 1986-10-03, whose axis just meets the Earth (gamma 0.993): a central
  // path of twenty minutes near the horizon, its central phase a few seconds at most, total only
  // where the umbra's vertex dips below the surface.
  if (!longCheck) {
    const CivilDate date{1986, 10, 3};
    if (auto dated = map::SolarEclipseNear(DayNumberOfCivilDate(date, CalendarRule::Switching),
                                           ModernEphemeris())) {
      eclipses.push_back({true, std::move(*dated)});
    }
  }
  return eclipses;
}

std::string DateOf(double jd) {
  const std::string instant = map::InstantText(jd);
  return instant.substr(0, instant.find('T'));
}

// ---- The documents ----------------------------------------------------------------------------

void CheckDocument(Tally& tally, const std::string& eclipse, const map::MapDocument& document,
                   const std::string& svg) {
  for (const map::MapFeature& feature : document.features) {
    for (const GeoLine& part : feature.parts) {
      tally.True(!part.empty(), eclipse, "an empty part of the document's " + feature.kind);
      for (std::size_t k = 0; k < part.size(); ++k) {
        if (!OnTheEarth(part[k])) {
          tally.True(false, eclipse, "a place off the Earth in the document's " + feature.kind);
          break;
        }
        // Lines are cut at the antimeridian. A ring's edge from it runs along it or along a
        // parallel (the rings are split there): one that leaves it for another meridian crosses
        // the map and the regions beside it.
        const bool crosses =
            k > 0 && (feature.geometry == map::GeometryKind::Polygons
                          ? (std::fabs(part[k].longitude) == 180) !=
                                    (std::fabs(part[k - 1].longitude) == 180) &&
                                part[k].latitude != part[k - 1].latitude
                          : std::fabs(part[k].longitude - part[k - 1].longitude) > 180);
        if (crosses) {
          tally.True(false, eclipse,
                     "a line across the antimeridian in the document's " + feature.kind + " from" +
                         At(part[k - 1]) + " to" + At(part[k]));
          break;
        }
      }
      if (feature.geometry == map::GeometryKind::Polygons) {
        tally.True(part.size() >= 4 && part.front() == part.back(), eclipse,
                   "an open ring in the document's " + feature.kind);
      }
    }
    for (const map::PerPlace& values : feature.perPlace) {
      bool matches = values.values.size() == feature.parts.size();
      for (std::size_t k = 0; matches && k < values.values.size(); ++k) {
        matches = values.values[k].size() == feature.parts[k].size() &&
                  std::all_of(values.values[k].begin(), values.values[k].end(),
                              [](double v) { return std::isfinite(v); });
      }
      tally.True(matches, eclipse,
                 "the document's " + feature.kind + "'s " + values.name +
                     " does not go with its places or is no number");
    }
  }
  if (const auto problem = JsonDocumentProblem(map::GeoJsonText(document))) {
    tally.True(false, eclipse, "its GeoJSON: " + *problem);
  }
  if (const auto problem = XmlDocumentProblem(map::KmlText(document))) {
    tally.True(false, eclipse, "its KML: " + *problem);
  }
  if (const auto problem = XmlDocumentProblem(svg))
    tally.True(false, eclipse, "its SVG: " + *problem);
}

// ---- A solar eclipse's map --------------------------------------------------------------------

// How many places of each line are held to the local circumstances.
std::size_t Samples(bool longCheck) { return longCheck ? 12 : 4; }

// The indices of up to n places spread evenly along a line of size places.
std::vector<std::size_t> SpreadOver(std::size_t size, std::size_t n) {
  std::vector<std::size_t> at;
  for (std::size_t k = 0; k < n && size > 0; ++k) {
    const std::size_t i = (2 * k + 1) * size / (2 * n);
    if (at.empty() || i != at.back()) at.push_back(i);
  }
  return at;
}

// Places of the curves stand where the Sun is up (they end on the horizon); those well above it
// are held to the local circumstances, whose contacts graze there.
constexpr double SAMPLED_ABOVE_DEGREES = 3;

class SolarMapCheck {
 public:
  SolarMapCheck(Tally& tally, const map::DatedEclipse& dated, const map::SolarEclipseMap& m,
                const std::string& name, bool longCheck)
      : tally_(tally), dated_(dated), m_(m), name_(name), samples_(Samples(longCheck)) {}

  void Run() {
    Numbers();
    TypeAndGamma();
    CentralLine();
    Limits();
    Magnitudes();
    Horizon();
    Meets();
  }

 private:
  std::optional<LocalSolarEclipse> SeenFrom(const GeoPoint& p) const {
    return LocalSolarEclipseOn(dated_.track, GeodeticOf(p));
  }
  static double CentralSeconds(const std::optional<LocalSolarEclipse>& e) {
    if (!e || !e->centralBegin || !e->centralEnd) return -1;
    return (e->centralEnd->jdUt - e->centralBegin->jdUt) / SECOND_DAYS;
  }

  // An instant of the eclipse: within the penumbra's first and last contact with the Earth.
  bool DuringTheEclipse(double jd) const {
    return jd >= m_.jdPartialBegin - SECOND_DAYS && jd <= m_.jdPartialEnd + SECOND_DAYS;
  }

  void Line(const TimedLine& line, const std::string& what) {
    bool places = line.points.size() == line.jd.size() && !line.points.empty(), instants = true;
    // The tracing steps along a curve by at most 40 km (docs/maps.md): places of a line farther
    // apart than LONGEST_CHORD_KM leave a stretch untraced, or join two branches of a curve.
    std::optional<std::size_t> jump;
    for (std::size_t k = 0; k < line.points.size() && places; ++k) {
      places = OnTheEarth(line.points[k]);
      if (k >= line.jd.size()) continue;
      instants = instants && DuringTheEclipse(line.jd[k]);
      if (k > 0 && !jump &&
          map::SurfaceDistanceKm(line.points[k - 1], line.points[k]) > LONGEST_CHORD_KM) {
        jump = k;
      }
    }
    tally_.True(places, name_, "a place of the " + what + " off the Earth, or no instant for it");
    tally_.True(instants, name_, "an instant of the " + what + " outside the eclipse");
    if (jump) {
      const std::size_t k = *jump;
      char text[128];
      std::snprintf(text, sizeof text, " to%s, %.0f km in %.3f min", At(line.points[k]).c_str(),
                    map::SurfaceDistanceKm(line.points[k - 1], line.points[k]),
                    (line.jd[k] - line.jd[k - 1]) * 1440);
      tally_.True(false, name_, "the " + what + " jumps from" + At(line.points[k - 1]) + text);
    }
  }

  void Lines(const std::vector<TimedLine>& lines, const std::string& what) {
    for (const TimedLine& line : lines) Line(line, what);
  }

  void Numbers() {
    const map::SolarGreatestEclipse& g = m_.greatest;
    tally_.True(std::isfinite(m_.gamma) && std::isfinite(m_.magnitude) && m_.magnitude > 0, name_,
                "gamma or the magnitude is no number");
    tally_.True(std::isfinite(m_.jdPartialBegin) && m_.jdPartialBegin < g.jd &&
                    g.jd < m_.jdPartialEnd && m_.jdPartialEnd - m_.jdPartialBegin < 0.3,
                name_, "the greatest eclipse is not within a partial phase of hours");
    tally_.True(std::fabs(g.jd - dated_.jdGreatest) < SECOND_DAYS, name_,
                "the map's greatest eclipse is not the one it was drawn for");
    tally_.True(OnTheEarth(g.place) && g.sunAltitude > -0.1 && g.sunAltitude <= 90, name_,
                "the greatest eclipse is off the Earth or at night");
    tally_.True(g.durationSeconds.has_value() == m_.central && g.widthKm.has_value() == m_.central,
                name_, "a duration or width where the eclipse is not central, or none where it is");
    if (g.durationSeconds) {
      tally_.True(*g.durationSeconds >= 0 && *g.durationSeconds < 1000 && *g.widthKm > 0 &&
                      *g.widthKm < 2000,
                  name_, "the greatest eclipse's duration or width out of bounds");
    }
    bool central = true;
    for (std::size_t k = 0; k < m_.centralLine.size(); ++k) {
      const map::CentralPoint& c = m_.centralLine[k];
      central = central && OnTheEarth(c.place) && DuringTheEclipse(c.jd) &&
                c.durationSeconds >= 0 && c.durationSeconds < 1000 && c.widthKm > 0 &&
                c.widthKm < 2000 && c.sunAltitude > -0.5 && c.sunAltitude <= 90 &&
                (k == 0 || c.jd > m_.centralLine[k - 1].jd);
    }
    tally_.True(central, name_,
                "a place of the central line off the Earth, at night, out of its eclipse or "
                "order, or with its duration or width out of bounds");
    Lines(m_.centralNorthLimit, "central phase's northern limit");
    Lines(m_.centralSouthLimit, "central phase's southern limit");
    Lines(m_.partialNorthLimit, "partial phase's northern limit");
    Lines(m_.partialSouthLimit, "partial phase's southern limit");
    for (const map::HorizonCurve& h : m_.horizon) Line(h.line, "sunrise and sunset curves");
    tally_.True(m_.magnitudes.size() == std::size(map::MAP_MAGNITUDES), name_,
                "not every curve of equal magnitude");
    for (const map::MagnitudeCurve& curve : m_.magnitudes) Lines(curve.lines, "magnitude curves");
  }

  void TypeAndGamma() {
    using map::SolarEclipseKind;
    const double gamma = std::fabs(m_.gamma);
    tally_.True(m_.central == !m_.centralLine.empty(), name_,
                "central without a central line, or a central line where the axis misses");
    // The axis meets the Earth within its equatorial radius, and the Earth's disc on the plane
    // is at least its polar radius wide.
    if (m_.central) tally_.True(gamma < 1, name_, "central with |gamma| of 1 or more");
    else tally_.True(gamma > 0.99 && gamma < 1.6, name_, "not central with |gamma| below 0.99");
    bool totalSeen = false, annularSeen = false;
    for (const map::CentralPoint& c : m_.centralLine) (c.total ? totalSeen : annularSeen) = true;
    switch (m_.kind) {
      case SolarEclipseKind::Partial:
        tally_.True(!m_.central && m_.centralNorthLimit.empty() && m_.centralSouthLimit.empty() &&
                        m_.magnitude < 1,
                    name_, "partial with a central phase or a magnitude of 1 or more");
        break;
      case SolarEclipseKind::Total:
        tally_.True(m_.magnitude > 1 && !annularSeen, name_,
                    "total with an annular phase or a magnitude below 1");
        break;
      case SolarEclipseKind::Annular:
        tally_.True(m_.magnitude < 1 && !totalSeen, name_,
                    "annular with a total phase or a magnitude of 1 or more");
        break;
      case SolarEclipseKind::Hybrid:
        tally_.True(totalSeen && annularSeen, name_, "hybrid without both phases");
        break;
    }
    if (m_.kind != SolarEclipseKind::Partial && !m_.central) {
      tally_.True(m_.centralNorthLimit.size() + m_.centralSouthLimit.size() > 0, name_,
                  "a central phase without its limit where the axis misses the Earth");
    }
  }

  // A place of the central line sees the central phase, of its type, as long as the map says.
  void CentralLine() {
    if (m_.centralLine.empty()) return;
    for (const std::size_t k : SpreadOver(m_.centralLine.size(), samples_)) {
      const map::CentralPoint& c = m_.centralLine[k];
      if (c.sunAltitude < SAMPLED_ABOVE_DEGREES) continue;
      const std::optional<LocalSolarEclipse> e = SeenFrom(c.place);
      const double seconds = CentralSeconds(e);
      if (seconds < 0) {
        tally_.True(false, name_, "a place of the central line sees no central phase");
        continue;
      }
      tally_.True((e->type == SolarEclipseType::Total) == c.total, name_,
                  "a place of the central line sees the other central phase");
      tally_.Within(name_, "the central line's duration against the place's, s",
                    seconds - c.durationSeconds, std::max(1.0, 0.01 * c.durationSeconds));
    }
  }

  // The central line as the check measures distances from it: the map's places, a minute apart,
  // with the axis' places between those farther apart than CENTRAL_STEP_KM (near the horizon
  // the shadow runs hundreds of km a minute along a bending path, and a chord between the
  // minute's places would pass kilometres beside it, on the far side of a narrow path), each
  // with the path's width interpolated in time and the least and greatest of the map's widths
  // at the two places it lies between.
  static constexpr double CENTRAL_STEP_KM = 5;
  struct CentralPlaces {
    GeoLine places;
    std::vector<double> widthKm, leastKm, greatestKm;
    void Add(const GeoPoint& place, double width, const map::CentralPoint& b,
             const map::CentralPoint& c) {
      places.push_back(place);
      widthKm.push_back(width);
      leastKm.push_back(std::min(b.widthKm, c.widthKm));
      greatestKm.push_back(std::max(b.widthKm, c.widthKm));
    }
  };
  CentralPlaces DenseCentralLine() const {
    CentralPlaces line;
    for (std::size_t k = 0; k < m_.centralLine.size(); ++k) {
      const map::CentralPoint& c = m_.centralLine[k];
      if (k > 0) {
        const map::CentralPoint& b = m_.centralLine[k - 1];
        const int pieces = static_cast<int>(
            std::min(400.0, std::ceil(map::SurfaceDistanceKm(b.place, c.place) / CENTRAL_STEP_KM)));
        for (int n = 1; n < pieces; ++n) {
          const double share = static_cast<double>(n) / pieces;
          const std::optional<map::EarthPoint> axis =
              map::AxisOnEarth(map::ShadowFrameAt(dated_.track, b.jd + share * (c.jd - b.jd)));
          if (!axis) continue;
          line.Add(map::GeoPointOf(*axis), b.widthKm + share * (c.widthKm - b.widthKm), b, c);
        }
      }
      line.Add(c.place, c.widthKm, k > 0 ? m_.centralLine[k - 1] : c, c);
    }
    return line;
  }

  // The central line inside its limits, each limit where the phase just touches.
  void Limits() {
    const CentralPlaces dense = DenseCentralLine();
    const GeoLine& centralPlaces = dense.places;
    // The nearest place of a side's limit lines (none: no such line).
    const auto nearestOfLimit = [](const GeoPoint& p, const std::vector<TimedLine>& limit) {
      std::optional<Nearest> least;
      for (const TimedLine& line : limit) {
        if (line.points.empty()) continue;
        const Nearest n = NearestOnLine(p, line.points);
        if (!least || n.km < least->km) least = n;
      }
      return least;
    };
    const auto central = [&](const std::vector<TimedLine>& limit,
                             const std::vector<TimedLine>& otherLimit, const char* side) {
      for (const TimedLine& line : limit) {
        for (const std::size_t k : SpreadOver(line.points.size(), samples_)) {
          const GeoPoint& p = line.points[k];
          if (AltitudesAt(p, line.jd[k]).sun < SAMPLED_ABOVE_DEGREES) continue;
          tally_.Within(name_, "the central phase seen on its limit, s",
                        std::max(0.0, CentralSeconds(SeenFrom(p))), 3);
          double inward = map::BearingTo(p, m_.greatest.place), step = 2;
          if (!centralPlaces.empty()) {
            const Nearest n = NearestOnLine(p, centralPlaces);
            const std::size_t next = std::min(n.from + 1, centralPlaces.size() - 1);
            const double w0 = dense.widthKm[n.from], w1 = dense.widthKm[next];
            const double width = w0 + n.share * (w1 - w0);
            // The limits stand the path's width apart across the central line, where the width
            // is known there: where it changes by less than a quarter between the map's places
            // (those a minute apart; where the shadow runs fast, hundreds of km).
            // Each alone stands half the width away only on a flat Earth: with the Sun low the
            // half towards the horizon is the wider (a grazing path's by half), and where the
            // other edge runs off the Earth the path ends on the horizon instead.
            const double least = std::min(dense.leastKm[n.from], dense.leastKm[next]);
            const double greatest = std::max(dense.greatestKm[n.from], dense.greatestKm[next]);
            if (greatest - least < 0.25 * least) {
              const std::optional<Nearest> other = nearestOfLimit(n.place, otherLimit);
              // The other limit across the line, not where the two meet ahead (a hybrid
              // eclipse's turn) or another stretch of it.
              const bool across = other && std::cos(map::BearingTo(n.place, p) -
                                                    map::BearingTo(n.place, other->place)) < -0.85;
              const std::string what =
                  std::string("the ") + side + " central limit's distance from the central line";
              if (across) {
                tally_.Within(name_, what + " and the other's against the width, km",
                              n.km + other->km - width, 0.1 * width + 2);
              } else {
                tally_.Within(name_, what + " beyond the width, km", std::max(0.0, n.km - width),
                              0.1 * width + 2);
              }
            }
            // Where a hybrid eclipse turns, the path narrows to nothing and its limits cross on
            // the central line, faster than the width interpolated between the map's places:
            // the path there is taken as no wider than twice the limit's distance from the line.
            // Steps of metres there would ask the circumstances more than the maps' rounding.
            const double local = std::min(width, 2 * n.km);
            if (local < 4) continue;
            inward = map::BearingTo(p, n.place);
            step = std::min(2.0, local / 8);
          }
          const std::string by = " by " + std::to_string(step) + " km" + At(p);
          tally_.True(CentralSeconds(SeenFrom(Moved(p, inward, step))) > 0, name_,
                      std::string("no central phase inside its ") + side + " limit" + by);
          tally_.True(CentralSeconds(SeenFrom(Moved(p, inward + PI, step))) < 0, name_,
                      std::string("a central phase outside its ") + side + " limit" + by);
        }
      }
    };
    central(m_.centralNorthLimit, m_.centralSouthLimit, "northern");
    central(m_.centralSouthLimit, m_.centralNorthLimit, "southern");
    const auto partial = [&](const std::vector<TimedLine>& limit, const char* side) {
      for (const TimedLine& line : limit) {
        for (const std::size_t k : SpreadOver(line.points.size(), samples_)) {
          const GeoPoint& p = line.points[k];
          if (AltitudesAt(p, line.jd[k]).sun < SAMPLED_ABOVE_DEGREES) continue;
          const GeoPoint towards =
              centralPlaces.empty() ? m_.greatest.place : NearestOnLine(p, centralPlaces).place;
          const double inward = map::BearingTo(p, towards);
          const std::optional<LocalSolarEclipse> on = SeenFrom(p);
          tally_.Within(name_, "the magnitude seen on a partial limit", on ? on->magnitude : 0,
                        0.003);
          const std::optional<LocalSolarEclipse> inside = SeenFrom(Moved(p, inward, 30));
          tally_.True(
              inside && inside->magnitude > 0, name_,
              std::string("no eclipse 30 km inside its ") + side + " partial limit" + At(p));
          tally_.True(
              !SeenFrom(Moved(p, inward + PI, 30)), name_,
              std::string("an eclipse 30 km outside its ") + side + " partial limit" + At(p));
        }
      }
    };
    partial(m_.partialNorthLimit, "northern");
    partial(m_.partialSouthLimit, "southern");
  }

  // A place of a curve of equal magnitude sees that magnitude, greatest at the curve's instant.
  void Magnitudes() {
    for (const map::MagnitudeCurve& curve : m_.magnitudes) {
      for (const TimedLine& line : curve.lines) {
        for (const std::size_t k : SpreadOver(line.points.size(), samples_)) {
          const GeoPoint& p = line.points[k];
          if (AltitudesAt(p, line.jd[k]).sun < SAMPLED_ABOVE_DEGREES) continue;
          const std::optional<LocalSolarEclipse> e = SeenFrom(p);
          if (!e) {
            tally_.True(false, name_, "no eclipse on a curve of equal magnitude");
            continue;
          }
          tally_.Within(name_, "the magnitude seen on its curve", e->magnitude - curve.magnitude,
                        0.003);
          tally_.Within(name_, "the greatest eclipse's instant on a curve of equal magnitude, s",
                        (e->greatest.jdUt - line.jd[k]) / SECOND_DAYS, 60);
        }
      }
    }
  }

  // A place of the sunrise and sunset curves has the Sun on the horizon at the curve's instant,
  // which is the place's first contact, greatest eclipse or last contact. A curve ends where it
  // meets another at an eclipse of no depth (the penumbra's edge just touching the place as the
  // Sun rises or sets, or a partial limit): there the circumstances may find no eclipse, and
  // where the eclipse only grazes the place its contacts, where the edges' distance barely
  // changes, are known only to within the eclipse's own few seconds.
  static constexpr double GRAZING_MAGNITUDE = 1e-4;
  void Horizon() {
    for (const map::HorizonCurve& h : m_.horizon) {
      for (const std::size_t k : SpreadOver(h.line.points.size(), samples_)) {
        const GeoPoint& p = h.line.points[k];
        const double jd = h.line.jd[k];
        tally_.Within(name_, "the Sun's altitude on the sunrise and sunset curves, degrees",
                      AltitudesAt(p, jd).sun, 0.02);
        const std::optional<LocalSolarEclipse> e = SeenFrom(p);
        if (!e) {
          tally_.True(k == 0 || k + 1 == h.line.points.size(), name_,
                      "no eclipse on a sunrise or sunset curve" + At(p));
          continue;
        }
        const double contact = h.phase == map::HorizonPhase::Begin ? e->partialBegin.jdUt
                               : h.phase == map::HorizonPhase::End ? e->partialEnd.jdUt
                                                                   : e->greatest.jdUt;
        const double grazing = e->magnitude < GRAZING_MAGNITUDE
                                   ? (e->partialEnd.jdUt - e->partialBegin.jdUt) / SECOND_DAYS
                                   : 0;
        tally_.Within(name_,
                      h.phase == map::HorizonPhase::Greatest
                          ? "the greatest eclipse's instant at sunrise or sunset, s"
                          : "the contact's instant at sunrise or sunset, s",
                      (contact - jd) / SECOND_DAYS,
                      (h.phase == map::HorizonPhase::Greatest ? 60 : 2) + grazing);
      }
    }
  }

  // The kinds of map the check is meant to meet.
  void Meets() {
    bool polar = std::fabs(m_.greatest.place.latitude) > 80, crosses = false;
    const auto look = [&](const GeoLine& line) {
      for (std::size_t k = 0; k < line.size(); ++k) {
        polar = polar || std::fabs(line[k].latitude) > 80;
        crosses = crosses || (k > 0 && std::fabs(line[k].longitude - line[k - 1].longitude) > 180);
      }
    };
    GeoLine centralPlaces;
    for (const map::CentralPoint& c : m_.centralLine) centralPlaces.push_back(c.place);
    look(centralPlaces);
    for (const auto* lines : {&m_.centralNorthLimit, &m_.centralSouthLimit, &m_.partialNorthLimit,
                              &m_.partialSouthLimit}) {
      for (const TimedLine& line : *lines) look(line.points);
    }
    const double gamma = std::fabs(m_.gamma);
    if (polar) ++tally_.met["polar"];
    if (crosses) ++tally_.met["across the antimeridian"];
    if (m_.central && gamma > 0.9) ++tally_.met["central grazing"];
    if (!m_.central && m_.kind != map::SolarEclipseKind::Partial) ++tally_.met["non-central"];
    if (m_.kind == map::SolarEclipseKind::Partial && gamma > 1.4) ++tally_.met["partial grazing"];
    if (m_.kind == map::SolarEclipseKind::Hybrid) ++tally_.met["hybrid"];
  }

  Tally& tally_;
  const map::DatedEclipse& dated_;
  const map::SolarEclipseMap& m_;
  const std::string& name_;
  std::size_t samples_;
};

// ---- A lunar eclipse's map --------------------------------------------------------------------

void CheckLunarMap(Tally& tally, const map::DatedEclipse& dated, const map::LunarEclipseMap& m,
                   const std::string& name, bool longCheck) {
  const LunarEclipse& e = m.eclipse;
  tally.True(std::isfinite(m.gamma) && std::fabs(m.gamma) < 1.7, name, "gamma out of bounds");
  tally.True(m.umbral == e.partialBegin.has_value(), name,
             "the regions are not of the umbral phase where there is one");
  // The contacts in order, as the eclipse has them.
  std::vector<std::string> expected = {"P1"};
  if (e.partialBegin) expected.push_back("U1");
  if (e.totalBegin) expected.push_back("U2");
  expected.push_back("greatest");
  if (e.totalBegin) expected.push_back("U3");
  if (e.partialBegin) expected.push_back("U4");
  expected.push_back("P4");
  std::vector<std::string> names;
  for (const map::LunarContactMap& c : m.contacts) names.push_back(c.contact);
  tally.True(names == expected, name, "the contacts are not the eclipse's, in order");
  for (std::size_t k = 0; k < m.contacts.size(); ++k) {
    const map::LunarContactMap& c = m.contacts[k];
    const std::string contact = name + " at " + c.contact;
    tally.True(std::isfinite(c.jd) && (k == 0 || c.jd > m.contacts[k - 1].jd) &&
                   std::fabs(c.jd - dated.jdGreatest) < 0.3,
               contact, "an instant out of order or of another day");
    tally.True(OnTheEarth(c.subLunar), contact, "the sub-lunar point off the Earth");
    tally.Within(contact, "the Moon's zenith distance over the sub-lunar point, degrees",
                 90 - AltitudesAt(c.subLunar, c.jd).moon, 0.001);
    tally.True(
        c.horizon.size() >= 90 && std::all_of(c.horizon.begin(), c.horizon.end(), OnTheEarth),
        contact, "a horizon of few places or off the Earth");
    for (const std::size_t i : SpreadOver(c.horizon.size(), Samples(longCheck))) {
      tally.Within(contact, "the Moon's altitude on its horizon, degrees",
                   AltitudesAt(c.horizon[i], c.jd).moon, 0.001);
    }
  }
  // Each place of a sample of the world lies in one region, the one its altitudes of the Moon at
  // the phase's ends name. The places are on the parallels whose intervals the regions join
  // (half a degree apart, from 89.75 S), where the polygons are exact, and those near either
  // horizon are left out.
  const double jdBegin = e.partialBegin ? e.partialBegin->jdUt : e.penumbralBegin.jdUt;
  const double jdEnd = e.partialEnd ? e.partialEnd->jdUt : e.penumbralEnd.jdUt;
  const double latitudeStep = longCheck ? 5 : 10, longitudeStep = longCheck ? 7.5 : 15;
  for (double latitude = -84.75; latitude < 90; latitude += latitudeStep) {
    for (double longitude = -180 + longitudeStep / 2; longitude < 180; longitude += longitudeStep) {
      const GeoPoint p{longitude, latitude};
      const double atBegin = AltitudesAt(p, jdBegin).moon, atEnd = AltitudesAt(p, jdEnd).moon;
      if (std::fabs(atBegin) < 1.5 || std::fabs(atEnd) < 1.5) continue;
      const map::PhaseSeen seen =
          atBegin > 0 ? (atEnd > 0 ? map::PhaseSeen::All : map::PhaseSeen::Beginning)
                      : (atEnd > 0 ? map::PhaseSeen::End : map::PhaseSeen::None);
      int regions = 0;
      bool right = false;
      for (const map::VisibilityRegion& r : m.regions) {
        for (const GeoLine& ring : r.polygons) {
          if (map::InsideRing(ring, p)) {
            ++regions;
            right = r.seen == seen;
          }
        }
      }
      char where[64];
      std::snprintf(where, sizeof where, " (%g E %g N)", longitude, latitude);
      tally.True(regions == 1 && right, name,
                 std::string("a place in ") + std::to_string(regions) +
                     " regions or in the wrong one" + where);
    }
  }
}

}  // namespace

int RunMapCheck(const std::string& program, bool longCheck, long part, long parts,
                unsigned hangSeconds) {
  Tally tally;
  std::vector<CheckedEclipse> eclipses;
  {
    const RunningCase running("the eclipses to map", program + " maps", hangSeconds);
    eclipses = EclipsesToCheck(longCheck);
  }
  for (std::size_t i = static_cast<std::size_t>(part - 1); i < eclipses.size();
       i += static_cast<std::size_t>(parts)) {
    const CheckedEclipse& c = eclipses[i];
    const std::string kind = c.solar ? "solar" : "lunar";
    const std::string date = DateOf(c.dated.jdGreatest);
    const std::string name = "the " + kind + " eclipse of " + date;
    const RunningCase running(name, "mirato-astro --map " + kind + " --date " + date, hangSeconds);
    if (c.solar) {
      const std::optional<map::SolarEclipseMap> m = map::SolarEclipseMapOn(c.dated.track);
      if (!m) {
        tally.True(false, name, "no map for the eclipse its search found");
        continue;
      }
      ++tally.solarMaps;
      SolarMapCheck(tally, c.dated, *m, name, longCheck).Run();
      CheckDocument(tally, name, map::SolarMapDocument(*m), map::SolarMapSvg(*m));
    } else {
      const std::optional<LunarEclipse> eclipse = map::LunarEclipseOfTrack(c.dated.track);
      if (!eclipse) {
        tally.True(false, name, "no eclipse on the track its search found");
        continue;
      }
      const map::LunarEclipseMap m = map::LunarEclipseMapOf(c.dated.track, *eclipse);
      ++tally.lunarMaps;
      CheckLunarMap(tally, c.dated, m, name, longCheck);
      CheckDocument(tally, name, map::LunarMapDocument(m), map::LunarMapSvg(m));
    }
  }
  // The whole quick list meets every kind it was chosen for.
  if (parts == 1 && !longCheck) {
    for (const char* kind : {"polar", "across the antimeridian", "central grazing", "non-central",
                             "partial grazing", "hybrid"}) {
      if (tally.met[kind] == 0) tally.Problem(std::string("no map was ") + kind);
    }
  }
  tally.Report();
  return tally.problems == 0 ? 0 : 1;
}

}  // namespace mirato

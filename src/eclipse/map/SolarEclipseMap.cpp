#include "eclipse/map/SolarEclipseMap.h"

#include <algorithm>
#include <cmath>

#include "eclipse/map/CurveTracing.h"
#include "eclipse/map/ShadowInstant.h"
#include "eclipse/modern/Phases.h"
#include "eclipse/modern/RootFinding.h"
#include "ephemeris/modern/ModernConstants.h"

namespace mirato::map {

using namespace modern;

namespace {

constexpr double MINUTE_DAYS = 1.0 / 1440;
constexpr double SECOND_DAYS = 1.0 / 86400;
// Instants found by bisection to this, days (some 0.01 s).
constexpr double INSTANT_TOLERANCE_DAYS = 1e-7;
constexpr int LIMB_SAMPLES = 72;

const Ring PENUMBRA{RingKind::Penumbra, 0, RateOf::Touching};
const Ring UMBRA{RingKind::Umbra, 0, RateOf::Touching};

// Whether a ring's shadow falls on the Earth at the frame: the axis meets it, or some place of
// the limb lies inside the ring.
bool ShadowOnEarth(const ShadowFrame& frame, const Ring& ring) {
  if (AxisOnEarth(frame)) return true;
  double least = 1e9, at = 0;
  const auto gap = [&](double psi) {
    const EarthPoint p = LimbPoint(frame, psi);
    const PlaneCoordinates c = OnPlane(frame, p);
    return std::hypot(c.xi - frame.x, c.eta - frame.y) - RingRadius(frame, ring, c.zeta);
  };
  for (int n = 0; n < LIMB_SAMPLES; ++n) {
    const double psi = TWO_PI * n / LIMB_SAMPLES, value = gap(psi);
    if (value < least) least = value, at = psi;
  }
  const double step = TWO_PI / LIMB_SAMPLES;
  return MinimumBetween(gap, at - step, at + step, 1e-9).value < 0;
}

// The instant between inside (where holds) and outside (where it does not) at which it stops.
template <typename Holds>
double EdgeBetween(double inside, double outside, const Holds& holds) {
  while (std::fabs(outside - inside) > INSTANT_TOLERANCE_DAYS) {
    const double mid = (inside + outside) / 2;
    (holds(mid) ? inside : outside) = mid;
  }
  return (inside + outside) / 2;
}

// The central phase's duration at a place: the span around jd in which it lies inside the umbra.
double CentralDurationSeconds(const PlacesTrack& track, const EarthPoint& place, double jd) {
  const auto gap = [&](double t) {
    const ShadowFrame f = ShadowFrameAt(track, t);
    const PlaneCoordinates c = OnPlane(f, place);
    return std::hypot(c.xi - f.x, c.eta - f.y) - std::fabs(f.UmbraRadius(c.zeta));
  };
  if (!(gap(jd) < 0)) return 0;
  const std::optional<Phase> phase = PhaseAround(gap, jd, track.Begin(), track.End());
  return phase ? (phase->end - phase->begin) / SECOND_DAYS : 0;
}

// The path's width at a place on the central line, along the surface at right angles to the
// path: on either side, from the place to the umbra's edge (on the plane a line parallel to the
// shadow's motion over each place, |L2'| from the axis) or to the limb, where the edge runs off the
// Earth's disc. The tangent plane's 2 |L2'| / sqrt(n_zeta^2 + (n . v)^2) holds only while the path
// is narrow against the Earth's curvature: near the horizon the two halves differ, and as the
// axis grazes the Earth that width grows without bound while the ground's stays within the limb.
double PathWidthKm(const PlacesTrack& track, const EarthPoint& place, double jd) {
  const ShadowFrame before = ShadowFrameAt(track, jd - ShadowInstant::RATE_STEP_DAYS);
  const ShadowFrame now = ShadowFrameAt(track, jd);
  const ShadowFrame after = ShadowFrameAt(track, jd + ShadowInstant::RATE_STEP_DAYS);
  const auto insideThePath = [&](const GeoPoint& p) {
    const EarthPoint e = EarthPointOf(p);
    if (!(SunAltitude(now, e) > 0)) return false;
    const PlaneCoordinates a = OnPlane(before, e), b = OnPlane(after, e), c = OnPlane(now, e);
    const double vx = (after.x - before.x) - (b.xi - a.xi);
    const double vy = (after.y - before.y) - (b.eta - a.eta);
    const double across = (vx * (c.eta - now.y) - vy * (c.xi - now.x)) / std::hypot(vx, vy);
    return std::fabs(across) < std::fabs(now.UmbraRadius(c.zeta));
  };
  // The path's direction: where the axis meets the Earth a second either side (one side only
  // at the line's ends).
  const auto axisAt = [&](double t) {
    const std::optional<EarthPoint> p = AxisOnEarth(ShadowFrameAt(track, t));
    return GeoPointOf(p ? *p : place);
  };
  const GeoPoint centre = GeoPointOf(place);
  const double along = BearingTo(axisAt(jd - SECOND_DAYS), axisAt(jd + SECOND_DAYS));
  constexpr double FARTHEST_KM = 10000, TOLERANCE_KM = 1e-3;
  const auto at = [&](double bearing, double km) {
    return Destination(centre, bearing, km / EARTH_MEAN_RADIUS_KM);
  };
  double width = 0;
  for (const double bearing : {along + PI / 2, along - PI / 2}) {
    // Out in growing steps to the first place beyond the edge, then bisected.
    double in = 0, out = 0.5;
    while (out < FARTHEST_KM && insideThePath(at(bearing, out))) in = out, out *= 1.25;
    while (out - in > TOLERANCE_KM) {
      const double mid = (in + out) / 2;
      (insideThePath(at(bearing, mid)) ? in : out) = mid;
    }
    width += (in + out) / 2;
  }
  return width;
}

CentralPoint CentralPointAt(const PlacesTrack& track, double jd) {
  const ShadowFrame frame = ShadowFrameAt(track, jd);
  const EarthPoint place = *AxisOnEarth(frame);
  return {jd,
          GeoPointOf(place),
          CentralDurationSeconds(track, place, jd),
          PathWidthKm(track, place, jd),
          SunAltitude(frame, place) / RADIANS_PER_DEGREE,
          frame.UmbraRadius(OnPlane(frame, place).zeta) < 0};
}

std::vector<TimedLine> LinesOf(const std::vector<TracedLine>& traced, int label) {
  std::vector<TimedLine> lines;
  for (const TracedLine& t : traced) {
    if (t.label == label) lines.push_back(t.line);
  }
  return lines;
}

// The instants a curve's seeds are found at: every step between begin and end, the greatest
// eclipse (near which a curve of a magnitude close to the eclipse's may last minutes) and, where
// `denseEnds`, twelve times as often in the first and the last step (near the horizon the shadow
// runs fast, and a curve may last seconds).
std::vector<double> SeedInstants(double begin, double end, double greatest, double stepDays,
                                 bool denseEnds) {
  std::vector<double> instants{greatest};
  for (double jd = begin + stepDays / 2; jd < end; jd += stepDays) instants.push_back(jd);
  constexpr int DENSER = 12;
  for (int k = 1; denseEnds && k < DENSER; ++k) {
    instants.push_back(begin + stepDays * k / DENSER);
    instants.push_back(end - stepDays * k / DENSER);
  }
  return instants;
}

template <typename PointsAt>
std::vector<LocusPoint> SeedsAt(const PlacesTrack& track, const std::vector<double>& instants,
                                const PointsAt& pointsAt) {
  std::vector<LocusPoint> seeds;
  for (double jd : instants) {
    for (const LocusPoint& p : pointsAt(ShadowInstant(track, jd))) seeds.push_back(p);
  }
  return seeds;
}

constexpr double SEED_STEP_DAYS = 5 * MINUTE_DAYS;

const Condition SUN_UP{Condition::Of::SunHeight};
const Ring NEAREST{RingKind::Penumbra, 0, RateOf::Nearest};
// The place at a minimum of its distance from the axis: at its greatest eclipse.
const Condition DISTANCE_RATE{Condition::Of::Gap, NEAREST, 1};
const Condition DISTANCE_MINIMUM{Condition::Of::Gap, NEAREST, 2};

// The limits of a ring: where its edge touches the place (Across and the gap's rate zero) at a
// minimum of the gap, the Sun up; the curves of either side apart, each cut where it crosses to
// the other (a hybrid eclipse's umbra) and labelled by side (north 1).
std::vector<TracedLine> TraceLimits(const PlacesTrack& track, const Ring& ring,
                                    const std::vector<double>& instants, double begin, double end) {
  const std::vector<LocusPoint> seeds =
      SeedsAt(track, instants, [&](const ShadowInstant& i) { return RingPointsAt(i, ring); });
  std::vector<TracedLine> lines;
  for (double side : {1.0, -1.0}) {
    const Locus locus{{Condition::Of::Across, ring, 0, side},
                      {Condition::Of::Gap, ring, 1},
                      {{Condition::Of::Gap, ring, 2}, SUN_UP},
                      {{Condition::Of::Side}}};
    for (TracedLine& t : TraceLocus(track, locus, seeds, begin, end)) lines.push_back(std::move(t));
  }
  return lines;
}

// A curve of equal magnitude: on the magnitude's ring at the place's greatest eclipse.
std::vector<TimedLine> TraceMagnitude(const PlacesTrack& track, double magnitude,
                                      const std::vector<double>& instants, double begin,
                                      double end) {
  const Ring ring{RingKind::Magnitude, magnitude, RateOf::Touching};
  const Locus locus{{Condition::Of::Gap, ring, 0}, DISTANCE_RATE, {DISTANCE_MINIMUM, SUN_UP}, {}};
  const Ring seedRing{RingKind::Magnitude, magnitude, RateOf::Nearest};
  return LinesOf(
      TraceLocus(track, locus,
                 SeedsAt(track, instants,
                         [&](const ShadowInstant& i) { return RingPointsAt(i, seedRing); }),
                 begin, end),
      0);
}

// The curves on the limb: where the penumbra's edge passes with the Sun on the horizon (the
// eclipse begins there while the distance falls, ends while it rises), and where the place is at
// its greatest eclipse inside the penumbra; sunrise where the Sun's height rises.
std::vector<HorizonCurve> TraceHorizon(const PlacesTrack& track,
                                       const std::vector<double>& instants, double begin,
                                       double end) {
  const Condition rising{Condition::Of::SunHeight, PENUMBRA, 1};
  const Locus edge{SUN_UP,
                   {Condition::Of::Gap, PENUMBRA, 0},
                   {},
                   {{Condition::Of::Gap, PENUMBRA, 1, -1}, rising}};
  const Locus greatest{
      SUN_UP, DISTANCE_RATE, {{Condition::Of::Gap, PENUMBRA, 0, -1}, DISTANCE_MINIMUM}, {rising}};
  std::vector<HorizonCurve> curves;
  for (const TracedLine& t :
       TraceLocus(track, edge,
                  SeedsAt(track, instants,
                          [&](const ShadowInstant& i) { return LimbCrossingsAt(i, PENUMBRA); }),
                  // The loops reach the penumbra's first and last contacts, found to a tolerance.
                  begin - MINUTE_DAYS, end + MINUTE_DAYS)) {
    curves.push_back(
        {t.label & 1 ? HorizonPhase::Begin : HorizonPhase::End, (t.label & 2) != 0, t.line});
  }
  for (const TracedLine& t :
       TraceLocus(track, greatest, SeedsAt(track, instants, LimbGreatestAt), begin, end)) {
    curves.push_back({HorizonPhase::Greatest, t.label == 1, t.line});
  }
  return curves;
}

}  // namespace

std::optional<double> SolarEclipseGreatestOn(const PlacesTrack& track) {
  if (track.Status() == PlaceStatus::NoPosition) return std::nullopt;
  const Minimum nearest = LeastBetween(
      [&](double jd) {
        const ShadowFrame f = ShadowFrameAt(track, jd);
        return f.x * f.x + f.y * f.y;
      },
      track.Begin(), track.End(), 30 * MINUTE_DAYS);
  const auto onEarth = [&](double jd) { return ShadowOnEarth(ShadowFrameAt(track, jd), PENUMBRA); };
  if (!onEarth(nearest.at) || onEarth(track.Begin()) || onEarth(track.End())) return std::nullopt;
  return nearest.at;
}

std::optional<SolarEclipseMap> SolarEclipseMapOn(const PlacesTrack& track) {
  const std::optional<double> greatest = SolarEclipseGreatestOn(track);
  if (!greatest) return std::nullopt;
  const double jdGreatest = *greatest;
  const ShadowFrame atGreatest = ShadowFrameAt(track, jdGreatest);
  const auto penumbraOnEarth = [&](double jd) {
    return ShadowOnEarth(ShadowFrameAt(track, jd), PENUMBRA);
  };

  SolarEclipseMap map;
  map.jdPartialBegin = EdgeBetween(jdGreatest, track.Begin(), penumbraOnEarth);
  map.jdPartialEnd = EdgeBetween(jdGreatest, track.End(), penumbraOnEarth);
  map.gamma = std::copysign(atGreatest.AxisDistance(), atGreatest.y);

  // The greatest eclipse: where the axis meets the Earth, or else the place of the limb nearest
  // the axis.
  const std::optional<EarthPoint> centre = AxisOnEarth(atGreatest);
  map.central = centre.has_value();
  EarthPoint greatestPlace{};
  if (centre) {
    greatestPlace = *centre;
  } else {
    const auto distance = [&](double psi) {
      const PlaneCoordinates c = OnPlane(atGreatest, LimbPoint(atGreatest, psi));
      return std::hypot(c.xi - atGreatest.x, c.eta - atGreatest.y);
    };
    double best = 0, least = 1e9;
    for (int n = 0; n < LIMB_SAMPLES; ++n) {
      const double psi = TWO_PI * n / LIMB_SAMPLES;
      if (distance(psi) < least) least = distance(psi), best = psi;
    }
    const double step = TWO_PI / LIMB_SAMPLES;
    greatestPlace =
        LimbPoint(atGreatest, MinimumBetween(distance, best - step, best + step, 1e-10).at);
  }
  const PlaneCoordinates g = OnPlane(atGreatest, greatestPlace);
  const double l1 = atGreatest.PenumbraRadius(g.zeta), l2 = atGreatest.UmbraRadius(g.zeta);
  const double delta = std::hypot(g.xi - atGreatest.x, g.eta - atGreatest.y);
  // The canon's magnitude: the ratio of the discs' diameters where central, else the share of
  // the Sun's diameter covered, (L1 - delta) / (L1 + L2).
  map.magnitude = centre ? (l1 - l2) / (l1 + l2) : (l1 - delta) / (l1 + l2);
  map.greatest = {jdGreatest, GeoPointOf(greatestPlace),
                  SunAltitude(atGreatest, greatestPlace) / RADIANS_PER_DEGREE, std::nullopt,
                  std::nullopt};

  // The central line: whole minutes between the axis' first and last meeting with the Earth.
  bool anyTotal = false, anyAnnular = false;
  if (centre) {
    const auto axisOnEarth = [&](double jd) {
      return AxisOnEarth(ShadowFrameAt(track, jd)).has_value();
    };
    const double first = EdgeBetween(jdGreatest, map.jdPartialBegin, axisOnEarth);
    const double last = EdgeBetween(jdGreatest, map.jdPartialEnd, axisOnEarth);
    // The ends a hair inside, where the axis still meets the Earth.
    map.centralLine.push_back(CentralPointAt(track, first + INSTANT_TOLERANCE_DAYS));
    for (double n = std::floor(first / MINUTE_DAYS) + 1; n * MINUTE_DAYS < last; ++n) {
      map.centralLine.push_back(CentralPointAt(track, n * MINUTE_DAYS));
    }
    map.centralLine.push_back(CentralPointAt(track, last - INSTANT_TOLERANCE_DAYS));
    for (const CentralPoint& p : map.centralLine) (p.total ? anyTotal : anyAnnular) = true;
    const CentralPoint atGreatestPoint = CentralPointAt(track, jdGreatest);
    map.greatest.durationSeconds = atGreatestPoint.durationSeconds;
    map.greatest.widthKm = atGreatestPoint.widthKm;
  } else if (ShadowOnEarth(atGreatest, UMBRA)) {
    (l2 < 0 ? anyTotal : anyAnnular) = true;
  }
  map.kind = anyTotal && anyAnnular ? SolarEclipseKind::Hybrid
             : anyTotal             ? SolarEclipseKind::Total
             : anyAnnular           ? SolarEclipseKind::Annular
                                    : SolarEclipseKind::Partial;

  const auto umbraOnEarth = [&](double jd) {
    return ShadowOnEarth(ShadowFrameAt(track, jd), UMBRA);
  };
  if (map.kind != SolarEclipseKind::Partial) {
    const double first = EdgeBetween(jdGreatest, map.jdPartialBegin, umbraOnEarth);
    const double last = EdgeBetween(jdGreatest, map.jdPartialEnd, umbraOnEarth);
    const std::vector<TracedLine> umbral = TraceLimits(
        track, UMBRA, SeedInstants(first, last, jdGreatest, MINUTE_DAYS, true), first, last);
    map.centralNorthLimit = LinesOf(umbral, 1);
    map.centralSouthLimit = LinesOf(umbral, 0);
  }
  const double begin = map.jdPartialBegin, end = map.jdPartialEnd;
  const std::vector<double> instants = SeedInstants(begin, end, jdGreatest, SEED_STEP_DAYS, false);
  const std::vector<TracedLine> partial = TraceLimits(track, PENUMBRA, instants, begin, end);
  map.partialNorthLimit = LinesOf(partial, 1);
  map.partialSouthLimit = LinesOf(partial, 0);
  map.horizon = TraceHorizon(track, instants, begin, end);
  for (double m : MAP_MAGNITUDES) {
    map.magnitudes.push_back({m, TraceMagnitude(track, m, instants, begin, end)});
  }
  return map;
}

}  // namespace mirato::map

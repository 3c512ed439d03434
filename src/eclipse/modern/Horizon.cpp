#include "eclipse/modern/Horizon.h"

#include <algorithm>
#include <cmath>

#include "eclipse/modern/Discs.h"
#include "eclipse/modern/EclipseContact.h"
#include "eclipse/modern/Phases.h"
#include "eclipse/modern/RootFinding.h"
#include "ephemeris/modern/Refraction.h"

namespace mirato::modern {
namespace {

TopocentricAltitude SeenAt(const PlacesTrack& track, const FixedObserver& observer,
                           EclipsedBody body, double jd) {
  const PlacesTrack::Point p = track.At(jd);  // one set of weights for the body and the time
  return TopocentricAltitudeOf(body == EclipsedBody::Sun ? p.sun : p.moon, observer,
                               p.siderealTime);
}

// The true altitude of the upper limb.
double UpperLimb(const PlacesTrack& track, const FixedObserver& observer, EclipsedBody body,
                 double jd) {
  const TopocentricAltitude seen = SeenAt(track, observer, body, jd);
  const double radius = body == EclipsedBody::Sun ? SUN_RADIUS_KM : MOON_RADIUS_KM;
  return seen.altitude + Semidiameter(radius, seen.distanceKm);
}

// Over a span of hours the altitude passes its highest or its lowest at most once: samples a
// quarter of the span apart, refined by Brent's method, find either.
double QuarterOf(double jdFirst, double jdLast) { return (jdLast - jdFirst) / 4; }

}  // namespace

double ApparentAltitudeOf(const PlacesTrack& track, const FixedObserver& observer,
                          EclipsedBody body, double jd) {
  return ApparentAltitude(SeenAt(track, observer, body, jd).altitude);
}

bool UpperLimbAboveHorizonWithin(const PlacesTrack& track, const FixedObserver& observer,
                                 EclipsedBody body, double jdFirst, double jdLast) {
  const auto limb = [&](double jd) { return UpperLimb(track, observer, body, jd); };
  if (ApparentAltitude(limb(jdFirst)) > 0 || ApparentAltitude(limb(jdLast)) > 0) return true;
  // The altitude has at most one maximum within a span of hours (the culmination).
  const Minimum deepest = LeastBetween([&](double jd) { return -limb(jd); }, jdFirst, jdLast,
                                       QuarterOf(jdFirst, jdLast));
  return ApparentAltitude(-deepest.value) > 0;
}

HorizonCrossings HorizonCrossingsWithin(const PlacesTrack& track, const FixedObserver& observer,
                                        EclipsedBody body, double jdFirst, double jdLast) {
  const auto limb = [&](double jd) {
    return ApparentAltitude(UpperLimb(track, observer, body, jd));
  };
  // The highest and the lowest of samples a quarter of the span apart, each refined by Brent's
  // method between its neighbours (at an end, between it and the one next to it: the extreme may
  // lie between them, and otherwise Brent's method ends at the end).
  constexpr int steps = 4;
  const double step = QuarterOf(jdFirst, jdLast);
  int highest = 0, lowest = 0;
  double highestValue = limb(jdFirst), lowestValue = highestValue;
  for (int i = 1; i <= steps; ++i) {
    const double value = limb(jdFirst + i * step);
    if (value > highestValue) highestValue = value, highest = i;
    if (value < lowestValue) lowestValue = value, lowest = i;
  }
  const auto refined = [&](int at, double sign, double sampled) {
    const Minimum m = MinimumBetween(
        [&](double jd) { return sign * limb(jd); }, jdFirst + std::max(0, at - 1) * step,
        jdFirst + std::min(steps, at + 1) * step, CONTACT_TOLERANCE_DAYS);
    return m.value < sign * sampled ? m.at : jdFirst + at * step;
  };
  const double bottom = refined(lowest, +1, lowestValue);
  // Up at the lowest and at the last instant: up at every end of the pieces below (the first
  // and the highest are no lower than the lowest sample, itself no lower than the bottom), so
  // neither crossing, and the highest need not be sought.
  if (limb(bottom) > 0 && limb(jdLast) > 0) return {};
  const double top = refined(highest, -1, highestValue);
  const double ends[] = {jdFirst, std::min(top, bottom), std::max(top, bottom), jdLast};
  HorizonCrossings crossings;
  for (int i = 0; i + 1 < 4; ++i) {
    const double a = ends[i], b = ends[i + 1];
    if (!(b > a)) continue;
    const bool upAtA = limb(a) > 0, upAtB = limb(b) > 0;
    if (upAtA == upAtB) continue;
    const double at = RootBetween(limb, a, b, CONTACT_TOLERANCE_DAYS);
    std::optional<double>& crossing = upAtB ? crossings.rise : crossings.set;
    if (!crossing) crossing = at;
  }
  return crossings;
}

Sighting SightingWithin(const PlacesTrack& track, const FixedObserver& observer, EclipsedBody body,
                        double jdFirst, double jdLast) {
  Sighting sighting;
  sighting.visible = UpperLimbAboveHorizonWithin(track, observer, body, jdFirst, jdLast);
  if (sighting.visible) {
    sighting.crossings = HorizonCrossingsWithin(track, observer, body, jdFirst, jdLast);
  }
  return sighting;
}

}  // namespace mirato::modern

#include "eclipse/modern/LocalSolarEclipse.h"

#include <cmath>

#include "eclipse/modern/Discs.h"
#include "eclipse/modern/Horizon.h"
#include "eclipse/modern/Phases.h"

namespace mirato::modern {
namespace {

// The discs as the observer sees them at one instant.
struct SolarView {
  double separation;    // of the centres, radians
  double sun;           // semidiameters, radians
  double moon;          // of the partial phase's Moon
  double centralMoon;   // of the central phase's Moon
  double axisDistance;  // the observer's distance from the shadow's axis, km
};

// The bodies from the observer at one instant.
struct FromObserver {
  PlacesTrack::Point geocentric;
  Vector3 observer, sun, moon;
};

FromObserver FromObserverAt(const PlacesTrack& track, const FixedObserver& observer, double jd) {
  const PlacesTrack::Point p = track.At(jd);
  const Vector3 at = ObserverPosition(observer, p.siderealTime);
  return {p, at, Difference(p.sun, at), Difference(p.moon, at)};
}

SolarView ViewAt(const PlacesTrack& track, const FixedObserver& observer, double jd) {
  const FromObserver seen = FromObserverAt(track, observer, jd);
  const Vector3 &sunFromEarth = seen.geocentric.sun, &moonFromEarth = seen.geocentric.moon;
  const double moonDistance = Length(seen.moon);
  const Vector3 axis = Difference(sunFromEarth, moonFromEarth);
  const Vector3 offAxis = Cross(Difference(seen.observer, moonFromEarth), axis);
  return {AngleBetween(seen.sun, seen.moon), Semidiameter(SUN_RADIUS_KM, Length(seen.sun)),
          Semidiameter(MOON_RADIUS_KM, moonDistance),
          Semidiameter(MOON_CENTRAL_RADIUS_KM, moonDistance), Length(offAxis) / Length(axis)};
}

EclipseContact ContactAt(const PlacesTrack& track, const FixedObserver& observer, double jd) {
  return {jd, ApparentAltitudeOf(track, observer, EclipsedBody::Sun, jd)};
}

// The partial phase's contact function: the separation less the sum of the radii, radians.
double PartialGap(const PlacesTrack& track, const FixedObserver& observer, double jd) {
  // ViewAt's separation and semidiameters, without the rest of the view.
  const FromObserver seen = FromObserverAt(track, observer, jd);
  return AngleBetween(seen.sun, seen.moon) - (Semidiameter(SUN_RADIUS_KM, Length(seen.sun)) +
                                              Semidiameter(MOON_RADIUS_KM, Length(seen.moon)));
}

// The canon's (L1 - delta) / (L1 + L2) in angles: the two Moons' radii differ by 0.08 %.
double MagnitudeOf(const SolarView& v) {
  return (v.sun + v.moon - v.separation) / (2 * v.sun + v.moon - v.centralMoon);
}

std::optional<LocalSolarEclipse::AtHorizon> AtHorizon(const PlacesTrack& track,
                                                      const FixedObserver& observer,
                                                      const std::optional<double>& jd) {
  if (!jd) return std::nullopt;
  const SolarView v = ViewAt(track, observer, *jd);
  return LocalSolarEclipse::AtHorizon{ContactAt(track, observer, *jd), MagnitudeOf(v),
                                      CoveredShare(v.sun, v.moon, v.separation)};
}

}  // namespace

std::optional<double> SolarEclipseMayBeSeenOn(const PlacesTrack& coarse, const GeodeticPlace& place,
                                              double moonErrorKm, double sunErrorRadians) {
  if (coarse.Status() == PlaceStatus::NoPosition) return std::nullopt;
  const FixedObserver observer = FixedObserverAt(place);
  const Minimum closest = LeastBetween([&](double jd) { return PartialGap(coarse, observer, jd); },
                                       coarse.Begin(), coarse.End(), TRACK_SAMPLE_DAYS);
  // The separation and the Moon's radius err by at most the Moon's error over its distance
  // (and the radius by its own share of that, a quarter of a per cent), the separation by the
  // Sun's error too.
  const double moonDistance = Length(Difference(
      coarse.Moon(closest.at), ObserverPosition(observer, coarse.SiderealTime(closest.at))));
  const double margin = 1.01 * moonErrorKm / moonDistance + sunErrorRadians;
  if (closest.value > margin) return std::nullopt;
  return closest.at;
}

std::optional<LocalSolarEclipse> LocalSolarEclipseOn(const PlacesTrack& track,
                                                     const GeodeticPlace& place,
                                                     std::optional<double> nearest) {
  if (track.Status() == PlaceStatus::NoPosition) return std::nullopt;
  const FixedObserver observer = FixedObserverAt(place);
  const auto partial = [&](double jd) { return PartialGap(track, observer, jd); };
  const Minimum closest =
      LeastOnTrack(partial, track.Begin(), track.End(), nearest, TRACK_SAMPLE_DAYS);
  if (!(closest.value < 0)) return std::nullopt;
  const std::optional<Phase> partialPhase =
      PhaseInWindow(partial, closest.at, track.Begin(), track.End());
  if (!partialPhase) return std::nullopt;

  LocalSolarEclipse eclipse;
  eclipse.status = track.Status();
  eclipse.partialBegin = ContactAt(track, observer, partialPhase->begin);
  eclipse.partialEnd = ContactAt(track, observer, partialPhase->end);

  const Minimum nearestAxis =
      LeastNear([&](double jd) { return ViewAt(track, observer, jd).axisDistance; }, closest.at,
                MINIMA_APART_DAYS, partialPhase->begin, partialPhase->end);
  const double greatest = nearestAxis.at;
  eclipse.greatest = ContactAt(track, observer, greatest);
  const SolarView atGreatest = ViewAt(track, observer, greatest);
  eclipse.magnitude = MagnitudeOf(atGreatest);
  eclipse.obscuration = CoveredShare(atGreatest.sun, atGreatest.moon, atGreatest.separation);

  const auto central = [&](double jd) {
    const SolarView v = ViewAt(track, observer, jd);
    return v.separation - std::fabs(v.sun - v.centralMoon);
  };
  if (const auto centralPhase =
          InnerPhaseNear(central, greatest, partialPhase->begin, partialPhase->end)) {
    eclipse.centralBegin = ContactAt(track, observer, centralPhase->phase.begin);
    eclipse.centralEnd = ContactAt(track, observer, centralPhase->phase.end);
    const SolarView middle = ViewAt(track, observer, centralPhase->deepest.at);
    eclipse.type =
        middle.centralMoon > middle.sun ? SolarEclipseType::Total : SolarEclipseType::Annular;
  }
  const Sighting sighting =
      SightingWithin(track, observer, EclipsedBody::Sun, partialPhase->begin, partialPhase->end);
  eclipse.visible = sighting.visible;
  eclipse.atSunrise = AtHorizon(track, observer, sighting.crossings.rise);
  eclipse.atSunset = AtHorizon(track, observer, sighting.crossings.set);
  return eclipse;
}

}  // namespace mirato::modern

#include "eclipse/modern/LunarEclipse.h"

#include "eclipse/modern/Discs.h"
#include "eclipse/modern/Horizon.h"
#include "eclipse/modern/Phases.h"

namespace mirato::modern {
namespace {

// The Moon against the shadow at one instant, radians.
struct ShadowView {
  double offAxis;  // the Moon's centre from the shadow's axis
  double moon;     // its semidiameter
  ShadowRadii shadow;
};

ShadowView ViewAt(const PlacesTrack& track, double jd) {
  const PlacesTrack::Point p = track.At(jd);
  const Vector3 antiSun{-p.sun.x, -p.sun.y, -p.sun.z};
  const double moonDistance = Length(p.moon);
  return {AngleBetween(p.moon, antiSun), Semidiameter(MOON_RADIUS_KM, moonDistance),
          EarthShadowRadii(moonDistance, Length(p.sun))};
}

EclipseContact ContactAt(const PlacesTrack& track, const FixedObserver& observer, double jd) {
  return {jd, ApparentAltitudeOf(track, observer, EclipsedBody::Moon, jd)};
}

std::optional<LunarEclipse::AtHorizon> AtHorizon(const PlacesTrack& track,
                                                 const FixedObserver& observer,
                                                 const std::optional<double>& jd) {
  if (!jd) return std::nullopt;
  const ShadowView v = ViewAt(track, *jd);
  return LunarEclipse::AtHorizon{ContactAt(track, observer, *jd),
                                 (v.shadow.umbra + v.moon - v.offAxis) / (2 * v.moon),
                                 (v.shadow.penumbra + v.moon - v.offAxis) / (2 * v.moon)};
}

// The penumbral and the umbral contact functions: the Moon's centre from the axis less the
// shadow's radius and the Moon's semidiameter, radians.
double PenumbralGap(const PlacesTrack& track, double jd) {
  const ShadowView v = ViewAt(track, jd);
  return v.offAxis - (v.shadow.penumbra + v.moon);
}
double UmbralGap(const PlacesTrack& track, double jd) {
  const ShadowView v = ViewAt(track, jd);
  return v.offAxis - (v.shadow.umbra + v.moon);
}

}  // namespace

std::optional<double> LunarEclipseMayHappenOn(const PlacesTrack& coarse, LunarEclipsesWanted wanted,
                                              double moonErrorKm, double sunErrorRadians) {
  if (coarse.Status() == PlaceStatus::NoPosition) return std::nullopt;
  const auto gap = wanted == LunarEclipsesWanted::Every ? PenumbralGap : UmbralGap;
  const Minimum closest = LeastBetween([&](double jd) { return gap(coarse, jd); }, coarse.Begin(),
                                       coarse.End(), SHADOW_SAMPLE_DAYS);
  // The angle from the axis errs by the Moon's error over its distance and the Sun's; the
  // penumbra and the Moon's semidiameter by less than a per cent of the Moon's share.
  const double margin = 1.01 * moonErrorKm / Length(coarse.Moon(closest.at)) + sunErrorRadians;
  if (closest.value > margin) return std::nullopt;
  return closest.at;
}

std::optional<LunarEclipse> LunarEclipseOn(const PlacesTrack& track, const GeodeticPlace& place,
                                           LunarEclipsesWanted wanted,
                                           std::optional<double> nearest) {
  if (track.Status() == PlaceStatus::NoPosition) return std::nullopt;
  const auto penumbral = [&](double jd) { return PenumbralGap(track, jd); };
  // The contact functions have a single minimum over a track: a few samples and Brent's method.
  const Minimum touch =
      LeastOnTrack(penumbral, track.Begin(), track.End(), nearest, SHADOW_SAMPLE_DAYS);
  if (!(touch.value < 0)) return std::nullopt;
  const auto partial = [&](double jd) { return UmbralGap(track, jd); };
  if (wanted == LunarEclipsesWanted::WithUmbralPhase) {
    // A penumbral eclipse is told by the umbral function's least value alone, near the
    // penumbral one's.
    const Minimum umbral =
        LeastNear(partial, touch.at, MINIMA_APART_DAYS, track.Begin(), track.End());
    if (!(umbral.value < 0)) return std::nullopt;
  }
  const std::optional<Phase> penumbralPhase =
      PhaseInWindow(penumbral, touch.at, track.Begin(), track.End());
  if (!penumbralPhase) return std::nullopt;

  const FixedObserver observer = FixedObserverAt(place);
  LunarEclipse eclipse;
  eclipse.status = track.Status();
  eclipse.penumbralBegin = ContactAt(track, observer, penumbralPhase->begin);
  eclipse.penumbralEnd = ContactAt(track, observer, penumbralPhase->end);
  const double first = penumbralPhase->begin, last = penumbralPhase->end;

  const Minimum nearestAxis = LeastNear([&](double jd) { return ViewAt(track, jd).offAxis; },
                                        touch.at, MINIMA_APART_DAYS, first, last);
  eclipse.greatest = ContactAt(track, observer, nearestAxis.at);
  const ShadowView g = ViewAt(track, nearestAxis.at);
  eclipse.umbralMagnitude = (g.shadow.umbra + g.moon - g.offAxis) / (2 * g.moon);
  eclipse.penumbralMagnitude = (g.shadow.penumbra + g.moon - g.offAxis) / (2 * g.moon);

  if (const auto partialPhase = InnerPhaseNear(partial, nearestAxis.at, first, last)) {
    const Phase& umbral = partialPhase->phase;
    eclipse.type = LunarEclipseType::Partial;
    eclipse.partialBegin = ContactAt(track, observer, umbral.begin);
    eclipse.partialEnd = ContactAt(track, observer, umbral.end);
    const auto total = [&](double jd) {
      const ShadowView v = ViewAt(track, jd);
      return v.offAxis - (v.shadow.umbra - v.moon);
    };
    if (const auto totalPhase = InnerPhaseNear(total, nearestAxis.at, umbral.begin, umbral.end)) {
      eclipse.type = LunarEclipseType::Total;
      eclipse.totalBegin = ContactAt(track, observer, totalPhase->phase.begin);
      eclipse.totalEnd = ContactAt(track, observer, totalPhase->phase.end);
    }
  }
  const Sighting sighting = SightingWithin(track, observer, EclipsedBody::Moon, first, last);
  eclipse.visible = sighting.visible;
  eclipse.atMoonrise = AtHorizon(track, observer, sighting.crossings.rise);
  eclipse.atMoonset = AtHorizon(track, observer, sighting.crossings.set);
  return eclipse;
}

}  // namespace mirato::modern

#pragma once
// The Sun and the Moon against the observer's horizon during an eclipse: the altitude at a
// contact and whether any part of the eclipse happens with the body up.
//
// Altitudes are apparent: the topocentric altitude of the centre (ObserverOnEllipsoid.h) raised
// by the refraction of the standard atmosphere (Refraction.h). The horizon is the astronomical
// one, a plane at right angles to the ellipsoid's normal through the observer: no dip for the
// observer's height, no terrain.
#include <optional>

#include "eclipse/modern/PlacesTrack.h"
#include "ephemeris/modern/ObserverOnEllipsoid.h"

namespace mirato::modern {

enum class EclipsedBody { Sun, Moon };

// The apparent altitude of the body's centre at jd (Julian Day, UT, within the track), radians.
double ApparentAltitudeOf(const PlacesTrack& track, const FixedObserver& observer,
                          EclipsedBody body, double jd);

// Whether the body's upper limb (its centre's topocentric altitude plus its topocentric
// semidiameter, then refracted) stands above the horizon at some instant from jdFirst to jdLast:
// at either end, or the highest the limb reaches over that span (Phases.h, LeastBetween: samples a
// quarter of the span apart refined by Brent's method), has an apparent altitude above 0.
bool UpperLimbAboveHorizonWithin(const PlacesTrack& track, const FixedObserver& observer,
                                 EclipsedBody body, double jdFirst, double jdLast);

// Where the body rises or sets between jdFirst and jdLast: the instants (Julian Days, UT) at
// which its upper limb's apparent altitude passes 0 upwards and downwards, found to
// CONTACT_TOLERANCE_DAYS. The span is one of hours, within which the body passes its highest and
// its lowest at most once each; the altitude is monotonic between those instants and the span's
// ends, and each such piece holds at most one crossing. Neither where the limb stays on one side.
struct HorizonCrossings {
  std::optional<double> rise, set;
};
HorizonCrossings HorizonCrossingsWithin(const PlacesTrack& track, const FixedObserver& observer,
                                        EclipsedBody body, double jdFirst, double jdLast);

// Both for an eclipse from jdFirst to jdLast: whether it is seen, and where the body rises or
// sets while it is on (only when it is seen).
struct Sighting {
  bool visible = false;
  HorizonCrossings crossings;
};
Sighting SightingWithin(const PlacesTrack& track, const FixedObserver& observer, EclipsedBody body,
                        double jdFirst, double jdLast);

}  // namespace mirato::modern

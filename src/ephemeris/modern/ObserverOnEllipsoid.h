#pragma once
// An observer on the Earth's ellipsoid (EARTH_EQUATORIAL_RADIUS_KM, EARTH_FLATTENING of
// ModernConstants.h) and the places of a body as the observer sees them: topocentric right
// ascension and declination, hour angle, azimuth and altitude (the geometric altitude of the
// centre; Refraction.h gives the apparent one). The vertical is the ellipsoid's normal (the
// deflection of the vertical, a few arcseconds, is neglected); polar motion is neglected.
#include "ephemeris/modern/ApparentPlaces.h"

namespace mirato::modern {

struct GeodeticPlace {
  double longitude;     // radians, east positive
  double latitude;      // geodetic, radians, north positive, [-pi/2, pi/2]
  double heightMetres;  // above the ellipsoid
};

// The observer's geocentric coordinates in Earth equatorial radii: rho cos phi' and
// rho sin phi' (phi' the geocentric latitude), the distance from the axis and from the
// equator's plane.
struct GeocentricCoordinates {
  double rhoCosPhi;
  double rhoSinPhi;
};

GeocentricCoordinates GeocentricOf(const GeodeticPlace& place);

// An observer's numbers that do not change with the time, formed once for the many instants of
// an eclipse: the place, its geocentric coordinates, the sine and cosine of its latitude.
struct FixedObserver {
  GeodeticPlace place;
  GeocentricCoordinates geocentric;
  double sinLatitude, cosLatitude;
};
FixedObserver FixedObserverAt(const GeodeticPlace& place);

// The observer's geocentric position, km, in the true equator and equinox of date, at the
// Greenwich apparent sidereal time gast (radians; ApparentPlaces::greenwichApparentSiderealTime).
Vector3 ObserverPosition(const GeodeticPlace& place, double gast);
Vector3 ObserverPosition(const FixedObserver& observer, double gast);

struct TopocentricPlace {
  double rightAscension;  // radians, [0, 2 pi)
  double declination;     // radians
  double distanceKm;      // from the observer
  double hourAngle;       // local hour angle, radians, [-pi, pi), west of the meridian positive
  double azimuth;         // radians from the north through the east, [0, 2 pi)
  double altitude;        // geometric altitude of the centre above the horizon, radians
};

// The body's place (BodyPlace of ApparentPlaces) seen from the observer at the Greenwich
// apparent sidereal time gast: parallax in full (the vectors subtracted), aberration of the
// Earth's rotation (at most 0.3") neglected.
TopocentricPlace TopocentricOf(const BodyPlace& body, const GeodeticPlace& place, double gast);

// Only the altitude and the distance of the body at `position` (BodyPlace::position), the same
// numbers as TopocentricOf's, at fewer operations.
struct TopocentricAltitude {
  double altitude, distanceKm;
};
TopocentricAltitude TopocentricAltitudeOf(const Vector3& position, const FixedObserver& observer,
                                          double gast);

}  // namespace mirato::modern

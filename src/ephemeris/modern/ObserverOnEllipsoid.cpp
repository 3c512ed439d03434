#include "ephemeris/modern/ObserverOnEllipsoid.h"

#include <cmath>

#include "ephemeris/modern/ModernConstants.h"

namespace mirato::modern {
namespace {

// fmod(x, 2 pi), which is x itself within a turn (the common case: angles from atan2), exactly.
double WithinATurn(double x) { return std::fabs(x) < TWO_PI ? x : std::fmod(x, TWO_PI); }

double Wrapped(double angle) {  // into [-pi, pi)
  double a = WithinATurn(angle + PI);
  if (a < 0) a += TWO_PI;
  return a - PI;
}

double Positive(double angle) {  // into [0, 2 pi)
  double a = WithinATurn(angle);
  if (a < 0) a += TWO_PI;
  return a >= TWO_PI ? 0 : a;
}

}  // namespace

GeocentricCoordinates GeocentricOf(const GeodeticPlace& place) {
  // The standard reduction (Explanatory Supplement 1992, 4.22): with b/a = 1 - f and
  // u = arctan((b/a) tan phi), rho sin phi' = (b/a) sin u + (h/a) sin phi and rho cos phi' =
  // cos u + (h/a) cos phi.
  constexpr double AXIS_RATIO = 1 - EARTH_FLATTENING;
  const double u = std::atan2(AXIS_RATIO * std::sin(place.latitude), std::cos(place.latitude));
  const double h = place.heightMetres / 1000 / EARTH_EQUATORIAL_RADIUS_KM;
  return {std::cos(u) + h * std::cos(place.latitude),
          AXIS_RATIO * std::sin(u) + h * std::sin(place.latitude)};
}

FixedObserver FixedObserverAt(const GeodeticPlace& place) {
  return {place, GeocentricOf(place), std::sin(place.latitude), std::cos(place.latitude)};
}

Vector3 ObserverPosition(const FixedObserver& observer, double gast) {
  const GeocentricCoordinates& g = observer.geocentric;
  const double localSiderealTime = gast + observer.place.longitude;
  return {g.rhoCosPhi * std::cos(localSiderealTime) * EARTH_EQUATORIAL_RADIUS_KM,
          g.rhoCosPhi * std::sin(localSiderealTime) * EARTH_EQUATORIAL_RADIUS_KM,
          g.rhoSinPhi * EARTH_EQUATORIAL_RADIUS_KM};
}

Vector3 ObserverPosition(const GeodeticPlace& place, double gast) {
  return ObserverPosition(FixedObserverAt(place), gast);
}

namespace {

// The topocentric place but its azimuth, and the body's direction about the observer's
// vertical: up, north and east.
struct Seen {
  TopocentricPlace place;
  double up, north, east;
};

Seen SeenBy(const Vector3& position, const FixedObserver& observer, double gast) {
  const Vector3 o = ObserverPosition(observer, gast);
  const double x = position.x - o.x, y = position.y - o.y, z = position.z - o.z;
  const double distance = std::sqrt(x * x + y * y + z * z);
  Seen seen;
  TopocentricPlace& t = seen.place;
  t.rightAscension = Positive(std::atan2(y, x));
  t.declination = std::atan2(z, std::hypot(x, y));
  t.distanceKm = distance;
  t.hourAngle = Wrapped(gast + observer.place.longitude - t.rightAscension);
  // Horizon coordinates about the ellipsoid's normal (geodetic latitude).
  const double sinLat = observer.sinLatitude, cosLat = observer.cosLatitude;
  const double sinDec = std::sin(t.declination), cosDec = std::cos(t.declination);
  const double cosH = std::cos(t.hourAngle), sinH = std::sin(t.hourAngle);
  seen.up = sinLat * sinDec + cosLat * cosDec * cosH;
  seen.north = cosLat * sinDec - sinLat * cosDec * cosH;
  seen.east = -cosDec * sinH;
  t.altitude = std::atan2(seen.up, std::hypot(seen.north, seen.east));
  return seen;
}

}  // namespace

TopocentricPlace TopocentricOf(const BodyPlace& body, const GeodeticPlace& place, double gast) {
  Seen seen = SeenBy(body.position, FixedObserverAt(place), gast);
  seen.place.azimuth = Positive(std::atan2(seen.east, seen.north));
  return seen.place;
}

TopocentricAltitude TopocentricAltitudeOf(const Vector3& position, const FixedObserver& observer,
                                          double gast) {
  const Seen seen = SeenBy(position, observer, gast);
  return {seen.place.altitude, seen.place.distanceKm};
}

}  // namespace mirato::modern

#pragma once
// Places on the Earth's ellipsoid (GRS 80: 6378.137 km, flattening 1/298.257, height 0) against
// the Moon's shadow: a place fixed on the Earth (Earth radii, x towards longitude 0 on the
// equator, z towards the north pole) turned into the fundamental plane of a ShadowFrame, a point
// of the plane lifted back onto the sunward half of the ellipsoid, and the Earth's limb on the
// plane (where the Sun stands on the horizon, zeta = 0 at right angles to the ellipsoid's normal).
#include <optional>

#include "eclipse/map/GeoPoint.h"
#include "eclipse/map/ShadowFrame.h"

namespace mirato::map {

// A place on the ellipsoid, Earth-fixed, Earth equatorial radii.
struct EarthPoint {
  double x, y, z;
};

EarthPoint EarthPointOf(const GeoPoint& place);
GeoPoint GeoPointOf(const EarthPoint& point);  // degrees, longitude in [-180, 180]

// A place's coordinates on the fundamental plane (xi, eta) and its height above it (zeta).
struct PlaneCoordinates {
  double xi, eta, zeta;
};

PlaneCoordinates OnPlane(const ShadowFrame& frame, const EarthPoint& point);

// The ellipsoid's unit normal at the place on the plane's axes (i, j, k components).
PlaneCoordinates NormalOnPlane(const ShadowFrame& frame, const EarthPoint& point);

// The place of the sunward half of the ellipsoid (zeta >= 0) under the point (xi, eta) of the
// plane; nothing where the point lies off the Earth's disc.
std::optional<EarthPoint> Lifted(const ShadowFrame& frame, double xi, double eta);

// Where the line through the Moon along the axis first meets the ellipsoid: the shadow's centre
// on the Earth; nothing where the axis misses it.
std::optional<EarthPoint> AxisOnEarth(const ShadowFrame& frame);

// The limb: the places at which the ellipsoid's normal is at right angles to the axis, a closed
// curve parametrised by an angle psi in [0, 2 pi).
EarthPoint LimbPoint(const ShadowFrame& frame, double psi);

// The geometric altitude of the Sun's centre at the place, radians.
double SunAltitude(const ShadowFrame& frame, const EarthPoint& point);

// The sphere's radius the distances along the surface are reckoned on, km.
inline constexpr double EARTH_MEAN_RADIUS_KM = 6371.0;

// The distance between two places along the surface, km (the sphere of the mean radius; for
// spacing and widths of up to some hundred km it errs by well under 1 %).
double SurfaceDistanceKm(const GeoPoint& a, const GeoPoint& b);

}  // namespace mirato::map

#include "eclipse/map/EarthSurface.h"

#include <cmath>

#include "eclipse/modern/Discs.h"
#include "ephemeris/modern/ModernConstants.h"
#include "ephemeris/modern/ObserverOnEllipsoid.h"

namespace mirato::map {

using namespace modern;

namespace {

constexpr double AXIS_RATIO = 1 - EARTH_FLATTENING;  // b / a

// Earth-fixed to the equator of date and back: a turn by the sidereal time about the pole.
Vector3 ToDate(const ShadowFrame& frame, const EarthPoint& p) {
  const double c = frame.cosSidereal, s = frame.sinSidereal;
  return {c * p.x - s * p.y, s * p.x + c * p.y, p.z};
}

EarthPoint FromDate(const ShadowFrame& frame, const Vector3& v) {
  const double c = frame.cosSidereal, s = frame.sinSidereal;
  return {c * v.x + s * v.y, -s * v.x + c * v.y, v.z};
}

// The place on the ellipsoid where the line a + s u (equator of date) first meets it, s the
// smaller root: the ellipsoid x^2 + y^2 + z^2 / b^2 = 1.
std::optional<Vector3> FirstMeeting(const Vector3& a, const Vector3& u) {
  const double w = 1 / (AXIS_RATIO * AXIS_RATIO);
  const double qa = u.x * u.x + u.y * u.y + w * u.z * u.z;
  const double qb = 2 * (a.x * u.x + a.y * u.y + w * a.z * u.z);
  const double qc = a.x * a.x + a.y * a.y + w * a.z * a.z - 1;
  const double discriminant = qb * qb - 4 * qa * qc;
  if (!(discriminant >= 0)) return std::nullopt;
  const double s = (-qb - std::sqrt(discriminant)) / (2 * qa);
  return Vector3{a.x + s * u.x, a.y + s * u.y, a.z + s * u.z};
}

}  // namespace

EarthPoint EarthPointOf(const GeoPoint& place) {
  const GeocentricCoordinates g =
      GeocentricOf({place.longitude * RADIANS_PER_DEGREE, place.latitude * RADIANS_PER_DEGREE, 0});
  const double lambda = place.longitude * RADIANS_PER_DEGREE;
  return {g.rhoCosPhi * std::cos(lambda), g.rhoCosPhi * std::sin(lambda), g.rhoSinPhi};
}

GeoPoint GeoPointOf(const EarthPoint& p) {
  const double latitude = std::atan2(p.z, AXIS_RATIO * AXIS_RATIO * std::hypot(p.x, p.y));
  return {std::atan2(p.y, p.x) / RADIANS_PER_DEGREE, latitude / RADIANS_PER_DEGREE};
}

PlaneCoordinates OnPlane(const ShadowFrame& frame, const EarthPoint& point) {
  const Vector3 v = ToDate(frame, point);
  return {Dot(v, frame.i), Dot(v, frame.j), Dot(v, frame.k)};
}

PlaneCoordinates NormalOnPlane(const ShadowFrame& frame, const EarthPoint& point) {
  const EarthPoint gradient{point.x, point.y, point.z / (AXIS_RATIO * AXIS_RATIO)};
  const Vector3 v = ToDate(frame, gradient);
  const double n = Length(v);
  return {Dot(v, frame.i) / n, Dot(v, frame.j) / n, Dot(v, frame.k) / n};
}

std::optional<EarthPoint> Lifted(const ShadowFrame& frame, double xi, double eta) {
  // From far along the axis (zeta = 2, beyond the Earth) down the axis' direction.
  const Vector3 start{xi * frame.i.x + eta * frame.j.x + 2 * frame.k.x,
                      xi * frame.i.y + eta * frame.j.y + 2 * frame.k.y,
                      xi * frame.i.z + eta * frame.j.z + 2 * frame.k.z};
  const std::optional<Vector3> met = FirstMeeting(start, {-frame.k.x, -frame.k.y, -frame.k.z});
  if (!met) return std::nullopt;
  return FromDate(frame, *met);
}

std::optional<EarthPoint> AxisOnEarth(const ShadowFrame& frame) {
  return Lifted(frame, frame.x, frame.y);
}

EarthPoint LimbPoint(const ShadowFrame& frame, double psi) {
  // On the sphere q = (x, y, z / b) the normal is at right angles to the axis where q is at
  // right angles to h = (kx, ky, kz / b): a great circle of q.
  const Vector3 h = {frame.k.x, frame.k.y, frame.k.z / AXIS_RATIO};
  Vector3 e1 = Cross(h, {0, 0, 1});
  const double n1 = Length(e1);
  e1 = {e1.x / n1, e1.y / n1, e1.z / n1};
  Vector3 e2 = Cross(h, e1);
  const double n2 = Length(e2);
  e2 = {e2.x / n2, e2.y / n2, e2.z / n2};
  const double c = std::cos(psi), s = std::sin(psi);
  const Vector3 q{c * e1.x + s * e2.x, c * e1.y + s * e2.y, c * e1.z + s * e2.z};
  return FromDate(frame, {q.x, q.y, q.z * AXIS_RATIO});
}

double SunAltitude(const ShadowFrame& frame, const EarthPoint& point) {
  const Vector3 place = ToDate(frame, point);
  const Vector3 toSun = Difference(frame.sun, place);
  const EarthPoint gradient{point.x, point.y, point.z / (AXIS_RATIO * AXIS_RATIO)};
  const Vector3 normal = ToDate(frame, gradient);
  return std::asin(Dot(toSun, normal) / (Length(toSun) * Length(normal)));
}

double SurfaceDistanceKm(const GeoPoint& a, const GeoPoint& b) {
  const double p1 = a.latitude * RADIANS_PER_DEGREE, p2 = b.latitude * RADIANS_PER_DEGREE;
  const double dl = (b.longitude - a.longitude) * RADIANS_PER_DEGREE;
  const double s = std::sin((p2 - p1) / 2), t = std::sin(dl / 2);
  const double h = s * s + std::cos(p1) * std::cos(p2) * t * t;
  return 2 * EARTH_MEAN_RADIUS_KM * std::asin(std::sqrt(std::min(1.0, h)));
}

}  // namespace mirato::map

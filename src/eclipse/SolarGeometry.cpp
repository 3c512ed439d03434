// taiyou: the Moon seen from the observer's place against the Sun seen from the Earth's centre.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "constants/Constants.h"
#include "eclipse/EclipseGeometry.h"
#include "ephemeris/SunAndMoon.h"
#include "time/Observer.h"

namespace mirato {
namespace {

constexpr double ASTRONOMICAL_UNIT_KM = 149597870;
constexpr double SUN_RADIUS_KM = 695989;
constexpr double MOON_RADIUS_KM = 1738.68;      // the solar frame's; the lunar frame uses 1738

// The observer's distance from the Earth's axis and from the equator's plane, in Earth radii, at
// height 0: what the frame needs of the latitude.
struct ObserverPlace {
  double rhoCos;  // rho cos(geocentric latitude)
  double rhoSin;  // rho sin(geocentric latitude)
};

ObserverPlace PlaceAt(double latitude) {
  const double rho = m4500(latitude) / EARTH_RADIUS_KM;
  const double geocentricLatitude = m4400(latitude, 0);
  return {rho * std::cos(geocentricLatitude), rho * std::sin(geocentricLatitude)};
}

// The place of the last latitude asked for, kept while the latitude stays the same to the bit (a
// search asks for thousands of frames at one place): the same values as computed afresh.
const ObserverPlace& KeptPlaceAt(double latitude) {
  constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
  thread_local std::uint64_t keptBits = std::bit_cast<std::uint64_t>(NONE);
  thread_local ObserverPlace kept = PlaceAt(NONE);
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(latitude);
  if (bits != keptBits) {
    kept = PlaceAt(latitude);
    keptBits = bits;
  }
  return kept;
}

}  // namespace

EclipseFrame SolarFrameGeometry(double mjd, double longitude, double latitude,
                                MoonAndSun* bodiesUsed) {
  const MoonAndSun bodies = MoonAndSunPosition(mjd);  // the Moon first, one set of arguments
  if (bodiesUsed != nullptr) *bodiesUsed = bodies;
  const EquatorialPosition& moon = bodies.moon;

  // The observer at height 0, in Earth radii, on axes turning with the sidereal time.
  const ObserverPlace& place = KeptPlaceAt(latitude);
  const double siderealTime = m4800(mjd, longitude);
  const double xo = place.rhoCos * std::cos(siderealTime);
  const double yo = place.rhoCos * std::sin(siderealTime);
  const double zo = place.rhoSin;

  const double xm = moon.distance * std::cos(moon.dec) * std::cos(moon.ra);
  const double ym = moon.distance * std::cos(moon.dec) * std::sin(moon.ra);
  const double zm = moon.distance * std::sin(moon.dec);

  // The Moon from the observer.
  const double x = xm - xo;
  const double y = ym - yo;
  const double z = zm - zo;
  const double moonDistance = std::sqrt(x * x + y * y + z * z);
  const double moonRa = m3500(y, x);
  const double moonDec = std::atan(z / std::sqrt(x * x + y * y));

  double sunRa = bodies.sun.ra;
  if (sunRa > 2 * PI_VALUE) sunRa = sunRa - 2 * PI_VALUE;
  if (sunRa < 0) sunRa = sunRa + 2 * PI_VALUE;

  EclipseFrame frame;
  frame.dx = RightAscensionOffset(moonRa, sunRa);
  frame.dy = (moonDec - bodies.sun.dec) * DEG * 60;
  const double sunKm = bodies.sun.distance * ASTRONOMICAL_UNIT_KM;
  const double moonKm = moonDistance * EARTH_RADIUS_KM;
  frame.primaryRadius = std::atan(SUN_RADIUS_KM / sunKm) * DEG * 60;
  frame.moonRadius = std::atan(MOON_RADIUS_KM / moonKm) * DEG * 60;
  frame.magnitude = SolarMagnitude(frame);
  return frame;
}

EclipseFrame taiyou(double mjd, double longitude, double latitude) {
  EclipseFrame frame = SolarFrameGeometry(mjd, longitude, latitude);
  frame.localTime = SplitLocalTime(mjd);
  return frame;
}

}  // namespace mirato

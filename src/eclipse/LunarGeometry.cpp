// tuki: the Moon against the centre of the Earth's umbra, both from the Earth's centre.
#include <cmath>

#include "constants/Constants.h"
#include "eclipse/EclipseGeometry.h"
#include "ephemeris/SunAndMoon.h"

namespace mirato {
namespace {

constexpr double MOON_RADIUS_KM = 1738;      // the lunar frame's; the solar frame uses 1738.68
// The umbra's radius at the Moon's distance over the Moon's horizontal parallax.
constexpr double UMBRA_PER_PARALLAX = 0.76;

}  // namespace

EclipseFrame LunarFrameGeometry(double mjd, MoonAndSun* bodiesUsed) {
  const MoonAndSun bodies = MoonAndSunPosition(mjd);  // the Moon first, one set of arguments
  if (bodiesUsed != nullptr) *bodiesUsed = bodies;

  // The umbra's centre, opposite the Sun. The Moon's right ascension is used as it comes.
  double umbraRa = bodies.sun.ra + PI_VALUE;
  if (umbraRa > 2 * PI_VALUE) umbraRa = umbraRa - 2 * PI_VALUE;
  const double umbraDec = -bodies.sun.dec;

  EclipseFrame frame;
  frame.dx = RightAscensionOffset(bodies.moon.ra, umbraRa);
  frame.dy = (bodies.moon.dec - umbraDec) * DEG * 60;
  const double moonKm = bodies.moon.distance * EARTH_RADIUS_KM;
  frame.primaryRadius = UMBRA_PER_PARALLAX * std::atan(EARTH_RADIUS_KM / moonKm) * DEG * 60;
  frame.moonRadius = std::atan(MOON_RADIUS_KM / moonKm) * DEG * 60;
  frame.magnitude = LunarMagnitude(frame);
  return frame;
}

EclipseFrame tuki(double mjd) {
  EclipseFrame frame = LunarFrameGeometry(mjd);
  frame.localTime = SplitLocalTime(mjd);
  return frame;
}

}  // namespace mirato

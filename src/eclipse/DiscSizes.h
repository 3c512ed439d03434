#pragma once
// The sizes the eclipse frames give the discs from: the bodies' radii and the astronomical unit
// in kilometres, and the umbra's radius over the Moon's horizontal parallax.

namespace mirato {

inline constexpr double ASTRONOMICAL_UNIT_KM = 149597870;
inline constexpr double SUN_RADIUS_KM = 695989;
inline constexpr double SOLAR_FRAME_MOON_RADIUS_KM = 1738.68;  // the solar frame's Moon
inline constexpr double LUNAR_FRAME_MOON_RADIUS_KM = 1738;     // the lunar frame's Moon
inline constexpr double UMBRA_PER_PARALLAX = 0.76;

}  // namespace mirato

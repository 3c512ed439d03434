#pragma once
// The observer on the rotating Earth: local sidereal time, the Earth's radius and geocentric
// latitude at the observer, the angle of a point from its rectangular components, and horizon
// coordinates. Angles in radians (east longitude and north latitude positive); pi is PI_VALUE.

namespace mirato {

// m4800: local sidereal time at the instant mjd (Universal Time) for the east longitude, in
// [0, 2 pi): 2 pi frac(0.671262 + 1.002737909 (mjd - 40000) + longitude / 2 pi).
double m4800(double mjd, double longitude);

// m4500: the Earth's radius in kilometres at the latitude (6378.16 km at the equator).
double m4500(double latitude);

// m4400: geocentric latitude of a place at the geodetic latitude and height h (metres; the one
// caller passes 0): arctan((0.9933055 + 1.1e-9 h) tan latitude).
double m4400(double latitude, double height);

// m3500: the angle of the point (x, y) in (0, 2 pi], from arctan(y / x) put in its quadrant; the
// positive x axis gives 2 pi, not 0. On the y axis (x = 0, either sign of zero) it returns the
// limit from either side, pi/2 for y > 0 and 3 pi/2 for y < 0, and 2 pi for the origin.
double m3500(double y, double x);

// The angle of the vector (x, y, z) above the x-y plane, as the program forms it: the length in
// the plane is x / cos(angle), with angle = m3500(y, x), and the result arctan(z / length).
// On the y axis (x = 0, where that cosine vanishes in exact arithmetic) the length is |y|; on the
// z axis (zero length) the result is pi/2 for z >= 0 and -pi/2 for z < 0.
double AngleAbovePlane(double x, double y, double z, double angle);

struct Horizontal {
  double azimuth;   // from the south through the west (pi/2 west, pi north), in (0, 2 pi]
  double altitude;  // above the horizon, in [-pi/2, pi/2]
};

// m7000: azimuth and altitude of right ascension ra and declination dec for the observer at
// (longitude, latitude) at the instant mjd. The hour angle m4800 - ra is not reduced. An object
// on the prime vertical (the point's x component exactly 0) takes its cosine of altitude from
// the y component; one at the zenith or nadir gets +-pi/2 by the sign of the sine of altitude.
Horizontal m7000(double ra, double dec, double mjd, double longitude, double latitude);

}  // namespace mirato

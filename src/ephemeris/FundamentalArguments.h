#pragma once
// The twelve fundamental arguments of the Sun's and Moon's series at one instant.

namespace mirato {

// Julian centuries since MJD 15019.5 (1900 January 0.5): (mjd - 15019.5) / 36525.
double CenturiesSince1900(double mjd);

// The arguments at T; every angle in radians, reduced into [0, 2 pi) with PI_VALUE (an angle a
// hair below a whole turn in degrees may round to 2 pi itself).
struct FundamentalArguments {
  double t;                       // T, Julian centuries since 1900 January 0.5
  double tSquared;                // T * T
  double moonMeanAnomaly;         // l
  double moonArgumentOfLatitude;  // F
  double moonMeanLongitude;       // L
  double moonElongation;          // D, mean elongation of the Moon from the Sun
  double venusTermLongitude;      // E, enters only the Moon's terms in l + 16E - 18LV
  double sunMeanAnomaly;          // M
  double jupiterMeanAnomaly;      // MJ
  double sunMeanLongitude;        // Ls
  double marsMeanAnomaly;         // MM
  double moonNodeLongitude;       // Omega, the Moon's mean ascending node
  double venusMeanAnomaly;        // MV
  double venusMeanLongitude;      // LV
};

// m8800: the arguments at T (centuries from CenturiesSince1900).
FundamentalArguments m8800(double t);

// The two mean longitudes alone, as m8800 gives them.
double MoonMeanLongitudeAt(double t);
double SunMeanLongitudeAt(double t);

}  // namespace mirato

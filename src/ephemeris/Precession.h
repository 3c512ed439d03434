#pragma once
// Precession of equatorial coordinates from the equinox of B1950.0 to an epoch, by Newcomb's
// angles.

namespace mirato {

// Newcomb's angles from B1950.0 to the epoch (decimal year), radians.
struct PrecessionAngles {
  double zeta;
  double z;
  double theta;
};

PrecessionAngles NewcombAngles(double epochYear);

struct RaDec {
  double ra, dec;  // radians
};

// m6000: ra0, dec0 of B1950.0 carried to the equinox of epochYear. The right ascension is w + z
// with w in (0, 2 pi] and is not reduced (it may exceed 2 pi by up to z). Where A = cos dec0
// sin(ra0 + zeta) is exactly 0 (w a multiple of pi, where cos dec = A / sin w is 0 / 0 in exact
// arithmetic) the cosine of the declination is taken as |B|, its value in the limit; at the pole
// of the epoch (A = B = 0) the declination is pi/2 with the sign of its sine (+ for a zero sine).
RaDec m6000(double ra0, double dec0, double epochYear);

}  // namespace mirato

#pragma once
// The orientation of the Earth's equator and its rotation at one instant: IAU 2006 precession
// quantities (Capitaine, Wallace & Chapront 2003, A&A 412, 567), IAU 2000B nutation (McCarthy &
// Luzum 2003, Celest. Mech. 85, 37; its 77 luni-solar terms and the fixed offsets for the
// planetary nutation), the Earth rotation angle and Greenwich sidereal time (IERS Conventions
// 2003/2010, ch. 5). Angles in radians; t in Julian centuries of TT from J2000.
//
// The nutation's arguments are the full polynomials of Simon et al. (1994) rather than their
// linear parts (which IAU 2000B uses near J2000 and which drift by degrees over forty
// centuries); near today both give the same values to a microarcsecond.

namespace mirato::modern {

// The mean obliquity of the ecliptic of date, IAU 2006: 84381.406" - 46.836769" t - ...
double MeanObliquity(double t);

// The general precession in longitude from J2000, IAU 2006: 5028.796195" t + 1.1054348" t^2 ...
double GeneralPrecessionInLongitude(double t);

struct Nutation {
  double longitude;  // delta psi, radians
  double obliquity;  // delta epsilon, radians
  double node;       // the Moon's mean node Omega (for the equation of the equinoxes), radians
};

// IAU 2000B nutation at t.
Nutation NutationAt(double t);
// The same with the terms' sines a term at a time: the reference NutationAt's, two at a time,
// equals to the last bit.
Nutation NutationTermByTerm(double t);
// Its four largest terms only, for the quick tests of a search (CoarsePlaces.h).
Nutation CoarseNutationAt(double t);

// The Earth rotation angle at the UT1 Julian Day, radians in [0, 2 pi).
double EarthRotationAngle(double jdUt);

// Greenwich apparent sidereal time, radians in [0, 2 pi): the Earth rotation angle, the IAU 2006
// polynomial of the precession in right ascension (t of TT) and the equation of the equinoxes
// (delta psi cos epsilon_A with its two largest complementary terms).
double GreenwichApparentSiderealTime(double jdUt, double t, const Nutation& nutation,
                                     double meanObliquity);

}  // namespace mirato::modern

#pragma once
// How far the eclipse frame can move in one step of the searches: the bound on which the fast
// search moves over frames without computing them.
//
// Derivation, for every instant with |T| <= 112 centuries (years -9300 to 13100) and every
// observer. The premises are the series' own ranges there: the Moon's distance r in 55..65 Earth
// radii, the Sun's in 0.97..1.03 AU, and for both bodies |sin dec| = |v / sqrt(u)| and
// |b| = |w / sqrt(u - v^2)| at most 0.52 (so the cosines at least 0.854); a test checks them.
//
// 1. Each series S = sum c sin(k . args) (or cos, or times T) changes at most
//    |S'| <= sum |c| (|T|max if times T) |k|.|rates| + sum over the T terms |c| / 36525 per day,
//    with each argument's rate |linear| + 2 |quadratic| |T|max. From the tables:
//    Moon V' 9.553, U' 176.9, W' 5.097 (Earth radii per day); Sun 0.00787, 0.000746, 0.00239.
// 2. Reduction: r' = u' / 2r; sin dec = c = v / r, |c'| <= V'/r + |c| r'/r, dec' <= |c'| / 0.854;
//    rho = r cos dec, |rho'| <= r' + r |sin dec| dec'; b = w / rho, |b'| <= W'/rho + |b| rho'/rho;
//    ra = L + arcsin b, ra' <= L' + |b'| / 0.854. Moon: ra' 0.475, dec' 0.221 rad/day,
//    r' 1.608 Earth radii/day; Sun: ra' 0.0247, dec' 0.0097 rad/day.
// 3. The Moon's direction turns at most w = sqrt(ra'^2 + dec'^2) = 0.524 rad/day from the
//    Earth's centre. From the observer (at most 1.0000036 Earth radii from the centre, turning
//    with the sidereal rate, 6.30 Earth radii/day; the Moon at least r - 1 away and at most
//    arcsin(1/54) off its geocentric direction) it turns at most
//    w r/(r-1) + (r' sin(1/54 rad) + 6.30)/(r-1) = 0.651 rad/day.
// 4. The offsets are differences of right ascension and declination, the right ascension not
//    multiplied by cos dec, so near the extreme declinations they stretch: in the (ra, dec) plane
//    a direction turning at w moves at most w / cos dec, with |dec| <= arcsin 0.52 + the parallax
//    1.06 deg (cos 0.844): 0.770 rad/day for the observer's Moon (the geocentric one of the lunar
//    frame less), 0.031 for the Sun (and the umbra's centre opposite it). So dx, dy, and the
//    separation sqrt(dx^2 + dy^2) (a distance in that plane) each change at most
//    (0.770 + 0.031) rad/day = 114.8 arcminutes per hour.
// 5. The radii: d/dt arctan(R / x) <= R x' / x^2. The solar frame's Moon (1738.68 km, the
//    distance at least 54 Earth radii, changing at most r' + 6.30) and Sun: 0.106 arcminutes per
//    hour for the sum of the two radii; the lunar Moon and umbra 0.079.
//
// The search uses twice these bounds (the safety factor 2), and per minute a 60th of them. The
// rates of a wrapped right-ascension offset hold away from its wrap at +-10800 arcminutes, which
// the search keeps as one more threshold.
#include "eclipse/SearchSteps.h"

namespace mirato {

inline constexpr double FRAME_MOTION_SAFETY = 2;
// Arcminutes per hour: the bounds of the derivation above.
inline constexpr double DERIVED_OFFSET_PER_HOUR = 115;
inline constexpr double DERIVED_DISCS_PER_HOUR = 0.107;
// Centuries from 1900 within which the derivation holds; beyond, every frame is computed.
inline constexpr double FRAME_MOTION_CENTURIES = 112;

struct FrameMotion {
  double offset;  // of dx, of dy and of the separation, arcminutes
  double discs;   // of the sum (and of the difference) of the two radii, arcminutes
};

// The largest change of a frame over one step of the kind (a 13-day step has none: the
// searches compute every frame after one).
constexpr FrameMotion MotionPerStep(SearchStep step) {
  const double hours = step == SearchStep::Minute ? 1.0 / 60 : 1;
  return {FRAME_MOTION_SAFETY * DERIVED_OFFSET_PER_HOUR * hours,
          FRAME_MOTION_SAFETY * DERIVED_DISCS_PER_HOUR * hours};
}

}  // namespace mirato

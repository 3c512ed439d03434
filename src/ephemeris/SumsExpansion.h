#pragma once
// The Moon's and the Sun's six series sums near an instant: their Taylor polynomials of degree
// EXPANSION_DEGREE in the days from it (JointSeries::Expansion), and a bound on how far the full
// sums at another instant lie from the polynomials.
//
// A term c [T] g(theta), g a sine or cosine, theta its angle, is expanded with theta taken on
// the straight line theta0 + omega d (omega its rate at the centre, d days), T = T0 + d / 36525.
// With n = EXPANSION_DEGREE + 1 the full sum differs from the polynomial by at most, per series,
//   Lagrange's remainder   sum |c| (|T| omega^n + n |omega|^(n-1) / 36525 for a term times T,
//                          omega^n for the others) d^n / n!,
//   the curve of theta     sum |c| |T| |theta''| d^2 / 2 (the arguments' quadratic parts),
//   and a slack            for the rounding of both evaluations and the reduction of each angle
//                          by 2 PI_VALUE (a jump of 2.1e-11 radian times the multiple),
// with |omega| and |theta''| taken at their largest within EXPANSION_CENTURIES of 1900 and |T|
// at its largest over the days. Degree 7 keeps the Moon's sums within some hundredths of an
// Earth radius (squared, for U) four days away, where degree 3 reaches that within two.
#include <array>

#include "ephemeris/SunAndMoon.h"

namespace mirato {

// The centuries from 1900 within which the remainder's bounds on the rates hold.
inline constexpr double EXPANSION_CENTURIES = 112;
inline constexpr int EXPANSION_DEGREE = 7;

// What the remainder of one series' expansion is made of, from its terms' coefficients and rates
// (JointSeries makes them with its plan of the terms); n = EXPANSION_DEGREE + 1.
struct SeriesRemainder {
  double highest = 0;        // sum |c| omega^n over the terms without T
  double highestTimesT = 0;  // the same over the terms times T (to be multiplied by |T|)
  double belowOfT = 0;       // sum |c| n |omega|^(n-1) / 36525 over the terms times T
  double curve = 0;          // sum |c| |theta''| over the terms without T
  double curveTimesT = 0;    // the same over the terms times T (to be multiplied by |T|)
  double slack = 0;
};

struct SumsExpansion {
  double mjd = 0;  // the centre
  double t = 0;    // its T
  // Per series (Moon V U W, Sun V U W): the k-th derivative over k! at the centre, per day^k.
  std::array<std::array<double, EXPANSION_DEGREE + 1>, 6> coefficients{};
  std::array<SeriesRemainder, 6> remainders{};

  // The remainder's factors of d^n and d^2 per series, formed once with |T| at its largest within
  // NEAR_DAYS of the centre (Prepare), for Remainder there; none formed, every factor each time.
  static constexpr double NEAR_DAYS = 8;
  std::array<double, 6> nearLagrange{}, nearCurve{};
  bool prepared = false;

  // The polynomials at days from the centre.
  BothSums At(double days) const;
  // The same, one series after another (At's reference: the same bits).
  BothSums AtSeriesBySeries(double days) const;
  // The bound on |full sum - polynomial| there, per series (at |T| within EXPANSION_CENTURIES).
  BothSums Remainder(double days) const;
  // Forms the near factors from the remainders.
  void Prepare();
};

}  // namespace mirato

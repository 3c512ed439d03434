// The boxes of the frames between two ends of a span, and whether a box keeps a search's
// handling.
//
// The model. The expansion's polynomials (SumsExpansion) in place of the series' sums give each
// body's place, and from them the frame's offsets, as the full frame's reduction does (FrameProbe
// computes the same at an instant); the full frames lie within the probes' bound of the model,
// taken over the span as `shift` (FrameProbe.cpp's bound with the span's largest |v|, |w| and least
// distances, and the remainder at the span's end farthest from the centre).
//
// The sums over the span. Over the span the days d run from a to b (|d| <= R). A polynomial P lies
// within P(m) +- (|P'(m)| h + M2 h^2 / 2), m the span's middle, h its half width and
// M2 = sum k (k - 1) |c_k| R^(k-2) at least |P''|, and its rate P' within P'(m) +- M2 h; the sums'
// ranges are widened by twice the remainder at R.
//
// The rates. From the sums' ranges and their rates', as intervals:
//   rho = sqrt(u - v^2), r = sqrt(u), b = w / rho, c = v / r,
//   rho' = (u' - 2 v v') / (2 rho), ra' = L' + (w' - b rho') / rho / sqrt(1 - b^2),
//   r' = u' / (2 r), dec' = (v' - c r') / r / sqrt(1 - c^2),
// L' the mean longitude's rate ((a1 + 2 a2 T) degrees a century over the span's T). For the solar
// frame the observer (rc cos s, rc sin s, rs) is taken off the Moon, s the sidereal time (rising
// 2 PI_VALUE 1.002737909 a day); with the hour angle H = s - ra (its range from the mean
// longitude's and arcsin b's, arcsin x between x and x / sqrt(1 - x^2)) and q = rc / rho the
// Moon's right ascension moves by p(H, q) = -atan2(q sin H, 1 - q cos H), so that from the
// observer
//   ra' + p_H (s' - ra') + p_q q',  p_H = -q (cos H - q) / N, p_q = -sin H / N,
//   N = 1 - 2 q cos H + q^2, q' = -q rho' / rho,
// and its declination atan2(v - rs, D), D = sqrt(rho^2 - 2 rho rc cos H + rc^2), by
//   (v' D - (v - rs) D') / (D^2 + (v - rs)^2),  D' = ((rho - rc cos H) rho' + rc rho sin H H') / D.
// The Sun's rates are taken over all the expansion's reach once (SunOverTheReach). dx' is the
// primary's ra' less the Moon's, dy' the Moon's dec' less the primary's (the umbra's centre
// opposite the Sun); both in the frames' arcminutes and widened by a part in 1e9.
//
// The box. Each offset f lies within reach of its end values (a probe's: the model's own to the
// rounding; a frame computed in full: within shift of the model) at 0 and at the span's length T,
// its rate within [m, M] between; so f(t) <= min(f(0) + M t, f(T) - m (T - t)) and the mirror
// below, the highest and the least of which are at the crossing of the two lines or at an end;
// where the rate keeps one sign, the range between the ends. The separation: from the box's
// nearest and farthest points; from its rate (x x' + y y') / sqrt(x^2 + y^2) over the box the same
// way; and, the offsets lying within (M - m) t (T - t) / T of the line between the ends in each,
// within the largest of those (at T / 2) of the segment between them. The floored offsets lie less
// than 1 below the offsets in each: within the same of the segment moved by some c in [-1, 0]^2,
// the farthest at a corner of c's square, the nearest not nearer than sqrt 2 less. The radii
// arctan(radius / distance) at the ends of the distances' ranges. Every end is taken 1e-6
// arcminutes wider for the rounding of the box's arithmetic and the frames' own. A box whose ends
// do not fit the rate of dx (a wrap between them), or that reaches the wrap, is none.
//
// The rise. From one frame to the next the raw magnitude (S - d) / (2 u) rises where the
// separation falls by more than the radii's sum S and its unit radius u can make up (Rises below).
// A test checks full frames at random instants of random spans against their boxes.
#include "eclipse/fast/FrameSpan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "constants/Constants.h"
#include "eclipse/DiscSizes.h"
#include "eclipse/FrameMargins.h"
#include "eclipse/ObserverPlace.h"
#include "ephemeris/FastAngles.h"
#include "eclipse/fast/FrameMotion.h"
#include "eclipse/fast/FrameProbe.h"
#include "ephemeris/FundamentalArguments.h"
#include "ephemeris/SeriesRates.h"
#include "time/Observer.h"

namespace mirato {
namespace {

constexpr double ARCMIN = DEG * 60;  // the frames' arcminutes per radian
constexpr double ROUNDING_ARCMIN = 1e-6;
constexpr double TURN = 2 * PI_VALUE;  // the frames' whole turn
constexpr double TRUE_PI = 3.141592653589793;
constexpr double SIDEREAL_TURNS_PER_DAY = 1.002737909;
constexpr double DAYS_PER_CENTURY = 36525;
// The bounds in arcminutes per radian with the full pi (a hair more than the frames' own).
constexpr double BOUND_ARCMIN = 60 * 180 / TRUE_PI;

struct Range {
  double low, high;
};

// The length of (x, y); its rounding (parts in 1e16) lies far inside ROUNDING_ARCMIN.
double Length(double x, double y) { return std::sqrt(x * x + y * y); }

double LargestSquare(const Range& r) { return std::max(r.low * r.low, r.high * r.high); }
double LeastSquare(const Range& r) {
  return r.low > 0 ? r.low * r.low : r.high < 0 ? r.high * r.high : 0;
}

// a / b for b > 0.
Range Quotient(const Range& a, const Range& b) {
  return {a.low / (a.low < 0 ? b.low : b.high), a.high / (a.high > 0 ? b.low : b.high)};
}

// arctan x for |x| < 0.025 by x - x^3/3 + x^5/5, off by less than |x|^7/7 < 1e-12.
double SmallArctan(double x) {
  const double x2 = x * x;
  return x * (1 - x2 * (1.0 / 3 - x2 / 5));
}

// The mean longitude from the first instant to the last: rising, less than a turn.
Range MeanLongitudeOver(double (*meanLongitudeAt)(double), double tFrom, double tTo) {
  const double from = meanLongitudeAt(tFrom);
  double rise = meanLongitudeAt(tTo) - from;
  if (rise < 0) rise = rise + TURN;
  return {from, from + rise};
}

// Whether [low, high] meets [a, b] + 2 pi k for some whole k.
bool MeetsPeriodic(double low, double high, double a, double b) {
  const double k = std::ceil((low - b) / (2 * TRUE_PI));
  return a + 2 * TRUE_PI * k <= high;
}

// The cosine (and sine) at the ends of the hour angle's range.
struct HourAngleEnds {
  double sinLow, cosLow, sinHigh, cosHigh;
};

Range CosineOver(const Range& angle, const HourAngleEnds& ends) {
  if (angle.high - angle.low >= 2 * TRUE_PI) return {-1, 1};
  Range c{std::min(ends.cosLow, ends.cosHigh), std::max(ends.cosLow, ends.cosHigh)};
  if (MeetsPeriodic(angle.low, angle.high, 0, 0)) c.high = 1;
  if (MeetsPeriodic(angle.low, angle.high, TRUE_PI, TRUE_PI)) c.low = -1;
  return c;
}

// sin x = cos(x - pi/2).
Range SineOver(const Range& angle, const HourAngleEnds& ends) {
  if (angle.high - angle.low >= 2 * TRUE_PI) return {-1, 1};
  Range s{std::min(ends.sinLow, ends.sinHigh), std::max(ends.sinLow, ends.sinHigh)};
  if (MeetsPeriodic(angle.low, angle.high, TRUE_PI / 2, TRUE_PI / 2)) s.high = 1;
  if (MeetsPeriodic(angle.low, angle.high, -TRUE_PI / 2, -TRUE_PI / 2)) s.low = -1;
  return s;
}

// arctan(k / distance) over a range of distances (k / distance below 0.02), arcminutes.
Range RadiusOver(double k, const Range& distance) {
  return {SmallArctan(k / distance.high) * ARCMIN, SmallArctan(k / distance.low) * ARCMIN};
}

std::optional<FrameSpanBox> Checked(const FrameSpanBox& box) {
  const OffsetsRange& r = box.offsets;
  const double all = r.xLow + r.xHigh + r.yLow + r.yHigh + r.separationLow + r.separationHigh +
                     box.primaryLow + box.primaryHigh + box.moonLow + box.moonHigh;
  if (!std::isfinite(all)) return std::nullopt;
  return box;
}

// The separation at the magnitude's level (SeparationAtMagnitude) over the radii's ranges.
Range SeparationAtMagnitudeOver(const FrameSpanBox& box, double level, MagnitudeUnit unit) {
  // primary + moon - 2 level unit: each radius times its weight, 1 - 2 level for the unit's.
  const bool primaryUnit = unit == MagnitudeUnit::PrimaryDiameter;
  const double primaryWeight = primaryUnit ? 1 - 2 * level : 1;
  const double moonWeight = primaryUnit ? 1 : 1 - 2 * level;
  const auto weighted = [](double weight, double low, double high) {
    return weight >= 0 ? Range{weight * low, weight * high} : Range{weight * high, weight * low};
  };
  const Range p = weighted(primaryWeight, box.primaryLow, box.primaryHigh);
  const Range m = weighted(moonWeight, box.moonLow, box.moonHigh);
  return {p.low + m.low - ROUNDING_ARCMIN, p.high + m.high + ROUNDING_ARCMIN};
}

// ---- The rates over a span, for the boxes between two ends. Ranges combined as intervals; every
// rate's range is taken a part in 1e9 wider, far above the rounding of the few operations.
Range Plus(const Range& a, const Range& b) { return {a.low + b.low, a.high + b.high}; }
Range Minus(const Range& a, const Range& b) { return {a.low - b.high, a.high - b.low}; }
Range Times(const Range& a, const Range& b) {
  const double p = a.low * b.low, q = a.low * b.high, r = a.high * b.low, s = a.high * b.high;
  return {std::min({p, q, r, s}), std::max({p, q, r, s})};
}
Range Times(double k, const Range& a) {
  return k >= 0 ? Range{k * a.low, k * a.high} : Range{k * a.high, k * a.low};
}
// 1 / sqrt(1 - x^2) over x's range (|x| < 1).
Range InverseCosine(const Range& x) {
  return {1 / std::sqrt(1 - LeastSquare(x)), 1 / std::sqrt(1 - LargestSquare(x))};
}
Range Widened(const Range& r) {
  return {r.low - (std::fabs(r.low) + 1) * 1e-9, r.high + (std::fabs(r.high) + 1) * 1e-9};
}

// A mean longitude's rate over the span, radians a day: (a1 + 2 a2 T) degrees a century.
Range MeanLongitudeRate(int argument, double tFrom, double tTo) {
  const double a1 = ARGUMENT_LINEAR_RATES[argument], a2 = ARGUMENT_QUADRATIC_RATES[argument];
  const double perDay = PI_VALUE / 180 / DAYS_PER_CENTURY;
  const double from = (a1 + 2 * a2 * tFrom) * perDay, to = (a1 + 2 * a2 * tTo) * perDay;
  return {std::min(from, to), std::max(from, to)};
}

// A sum over the span: its range as PolynomialRange's (widened by `widen`), and its rate's: the
// slope at the middle give or take the second derivative's bound over the half width.
struct SumOver {
  Range value, rate;
};

SumOver SumOverSpan(const std::array<double, EXPANSION_DEGREE + 1>& c, double a, double b,
                    double widen) {
  static_assert(EXPANSION_DEGREE == 7, "the bound of the second derivative is written out");
  const double m = (a + b) / 2, h = (b - a) / 2, r = std::max(std::fabs(a), std::fabs(b));
  double value = c[7], slope = 0;
#pragma GCC unroll 7
  for (int k = 6; k >= 0; --k) {
    slope = value + m * slope;
    value = c[k] + m * value;
  }
  // sum k (k - 1) |c_k| r^(k - 2), at least |P''| over [-r, r].
  const double curve =
      (((((42 * std::fabs(c[7]) * r + 30 * std::fabs(c[6])) * r + 20 * std::fabs(c[5])) * r +
         12 * std::fabs(c[4])) *
            r +
        6 * std::fabs(c[3])) *
           r +
       2 * std::fabs(c[2]));
  const double spread = std::fabs(slope) * h + curve * h * h / 2 + widen;
  return {{value - spread, value + spread}, {slope - curve * h, slope + curve * h}};
}

// A body from the Earth's centre over the span: its sums (the remainder included) and their
// rates, rho = sqrt(u - v^2), r = sqrt(u), b = w / rho, c = v / r, and the rates of its right
// ascension and declination and of rho (radians, and its units, a day):
// rho' = (u' - 2 v v') / (2 rho), b' = (w' - b rho') / rho, ra' = L' + b' / sqrt(1 - b^2),
// r' = u' / (2 r), c' = (v' - c r') / r, dec' = c' / sqrt(1 - c^2).
struct BodyBetween {
  SumOver v, u, w;
  Range rho, r, b;
  Range raRate, decRate, rhoRate;
  bool valid;
};

BodyBetween BodyBetweenOf(const SumsExpansion& near, int series, const UvwSums& remainder, double a,
                          double b, const Range& meanLongitudeRate) {
  BodyBetween body{};
  body.v = SumOverSpan(near.coefficients[series], a, b, FRAME_MOTION_SAFETY * remainder.v);
  body.u = SumOverSpan(near.coefficients[series + 1], a, b, FRAME_MOTION_SAFETY * remainder.u);
  body.w = SumOverSpan(near.coefficients[series + 2], a, b, FRAME_MOTION_SAFETY * remainder.w);
  const Range &v = body.v.value, &u = body.u.value, &w = body.w.value;
  const Range horizontalSquared{u.low - LargestSquare(v), u.high - LeastSquare(v)};
  if (!(horizontalSquared.low > 0 && u.low > 0)) return body;
  body.rho = {std::sqrt(horizontalSquared.low), std::sqrt(horizontalSquared.high)};
  body.r = {std::sqrt(u.low), std::sqrt(u.high)};
  body.b = Quotient(w, body.rho);
  const Range c = Quotient(v, body.r);
  if (!(body.b.low > -1 && body.b.high < 1 && c.low > -1 && c.high < 1)) return body;
  body.rhoRate = Quotient(Minus(body.u.rate, Times(2, Times(v, body.v.rate))), Times(2, body.rho));
  const Range bRate = Quotient(Minus(body.w.rate, Times(body.b, body.rhoRate)), body.rho);
  const Range rRate = Quotient(body.u.rate, Times(2, body.r));
  const Range cRate = Quotient(Minus(body.v.rate, Times(c, rRate)), body.r);
  body.raRate = Plus(meanLongitudeRate, Times(bRate, InverseCosine(body.b)));
  body.decRate = Times(cRate, InverseCosine(c));
  body.valid = true;
  return body;
}

// How far a body's point may lie from the expansion's over the span, in the plane and across it
// (FrameProbe.cpp's bound with the span's largest |v|, |w| and least s).
struct PointShift {
  double horizontal, vertical;
};

PointShift ShiftOver(const BodyBetween& body, const UvwSums& remainder) {
  const double vMost = std::sqrt(LargestSquare(body.v.value));
  const double wMost = std::sqrt(LargestSquare(body.w.value));
  const double s2 = body.u.value.low - vMost * vMost - wMost * wMost;
  const double e = remainder.u + remainder.v * (2 * vMost + remainder.v) +
                   remainder.w * (2 * wMost + remainder.w);
  const double ds = s2 > 0 ? e / (std::sqrt(s2) + std::sqrt(std::max(0.0, s2 - e)))
                           : std::numeric_limits<double>::quiet_NaN();
  return {ds + remainder.w, remainder.v};
}

// The bounds of a right ascension's and a declination's shift (low and high) for a point at least
// `horizontal` from the axis and `distance` away.
Range AngleShift(const PointShift& shift, double horizontal, double distance) {
  const double across = shift.horizontal + shift.vertical;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {shift.horizontal < horizontal ? shift.horizontal / (horizontal - shift.horizontal) : nan,
          across < distance ? across / (distance - across) : nan};
}

// How far the full frames' offsets lie from the expansion's over the span, arcminutes: the
// bodies' shifts combined, with the safety factor and the rounding slack as a probe's.
double OffsetsShift(const Range& moon, const Range& primary) {
  const double ra = (moon.low + primary.low) * BOUND_ARCMIN,
               dec = (moon.high + primary.high) * BOUND_ARCMIN;
  return FRAME_MOTION_SAFETY * std::sqrt(ra * ra + dec * dec) * (1 + 1e-15) + ROUNDING_ARCMIN;
}

// The range over [0, days] of a function within `first` at 0 and `last` at days, its rate within
// `rate` throughout: the highest of min(first.high + M t, last.high - m (days - t)) (m, M the
// rate's ends), the least of the mirror; where the rate keeps one sign, the range between the
// ends.
Range Between(const Range& first, const Range& last, const Range& rate, double days) {
  const double m = rate.low, M = rate.high;
  double high = std::max(std::min(first.high, last.high - m * days),
                         std::min(first.high + M * days, last.high));
  double low =
      std::min(std::max(first.low, last.low - M * days), std::max(first.low + m * days, last.low));
  if (M > m) {
    const double up = (last.high - m * days - first.high) / (M - m);
    if (up > 0 && up < days) high = std::max(high, first.high + M * up);
    const double down = (first.low - last.low + M * days) / (M - m);
    if (down > 0 && down < days) low = std::min(low, first.low + m * down);
  }
  return {low, high};
}

// The box from the ends and the offsets' rates (arcminutes a day): dx, dy and the separation
// each within its rate's reach of both ends, widened by `shift` (the full frames from the
// expansion's) and each end by its own distance from the expansion; nothing where the ends do
// not fit the rates (a wrap between them) or the box reaches the wrap.
std::optional<FrameSpanBox> BoxBetween(const SpanEnd& first, const SpanEnd& last,
                                       const Range& xRate, const Range& yRate, double shift,
                                       const Range& primary, const Range& disc) {
  const double days = last.mjd - first.mjd;
  const auto reachOf = [shift](const SpanEnd& end) {
    return end.ofTheExpansion ? ROUNDING_ARCMIN : end.fromTheFrame + shift;
  };
  const double firstReach = reachOf(first), lastReach = reachOf(last);
  const double moved = last.dx - first.dx, slack = firstReach + lastReach + 1;
  if (!(moved >= xRate.low * days - slack && moved <= xRate.high * days + slack)) {
    return std::nullopt;
  }
  const auto around = [](double value, double reach) {
    return Range{value - reach, value + reach};
  };
  const double widen = shift + ROUNDING_ARCMIN;
  const Range x = Between(around(first.dx, firstReach), around(last.dx, lastReach), xRate, days);
  const Range y = Between(around(first.dy, firstReach), around(last.dy, lastReach), yRate, days);
  FrameSpanBox box;
  OffsetsRange& r = box.offsets;
  r.xLow = x.low - widen;
  r.xHigh = x.high + widen;
  r.yLow = y.low - widen;
  r.yHigh = y.high + widen;
  if (!(std::max(std::fabs(r.xLow), std::fabs(r.xHigh)) < WRAP_ARCMIN)) return std::nullopt;
  const double nearX = r.xLow > 0 ? r.xLow : r.xHigh < 0 ? -r.xHigh : 0;
  const double nearY = r.yLow > 0 ? r.yLow : r.yHigh < 0 ? -r.yHigh : 0;
  const double farX = std::max(-r.xLow, r.xHigh), farY = std::max(-r.yLow, r.yHigh);
  Range separation{std::sqrt(nearX * nearX + nearY * nearY), std::sqrt(farX * farX + farY * farY)};
  // The separation's rate (x x' + y y') / sqrt(x^2 + y^2) over the box, away from 0.
  if (separation.low > 0) {
    const Range rate = Widened(
        Quotient(Plus(Times(Range{r.xLow, r.xHigh}, xRate), Times(Range{r.yLow, r.yHigh}, yRate)),
                 separation));
    const Range ends = Between(around(Length(first.dx, first.dy), firstReach),
                               around(Length(last.dx, last.dy), lastReach), rate, days);
    separation = {std::max(separation.low, ends.low - widen),
                  std::min(separation.high, ends.high + widen)};
    box.separationRateHigh = rate.high;
    box.shift = shift;
  }
  // The offsets lie within (M - m) t (days - t) / days of the line between the ends in each
  // (m, M a rate's ends), so within the largest of those, sqrt(dX^2 + dY^2) at t = days / 2, of
  // the segment: the separation within it of the segment's nearest and farthest points.
  const double reach = std::max(firstReach, lastReach) + widen +
                       Length(xRate.high - xRate.low, yRate.high - yRate.low) * days / 4;
  const double ex = last.dx - first.dx, ey = last.dy - first.dy, e2 = ex * ex + ey * ey;
  const double along = e2 > 0 ? std::clamp(-(first.dx * ex + first.dy * ey) / e2, 0.0, 1.0) : 0;
  const double nearest = Length(first.dx + along * ex, first.dy + along * ey);
  const double farthest = std::max(Length(first.dx, first.dy), Length(last.dx, last.dy));
  separation = {std::max(separation.low, nearest - reach),
                std::min(separation.high, farthest + reach)};
  // The floored offsets lie less than 1 below the offsets in each: within the same reach of the
  // segment moved by some c in [-1, 0]^2, the farthest from the origin at a corner of c's square.
  double flooredFarthest = 0;
#pragma GCC unroll 2
  for (const double cx : {0.0, -1.0}) {
    for (const double cy : {0.0, -1.0}) {
      flooredFarthest = std::max({flooredFarthest, Length(first.dx + cx, first.dy + cy),
                                  Length(last.dx + cx, last.dy + cy)});
    }
  }
  box.flooredSeparationLow = nearest - reach - std::sqrt(2.0);
  box.flooredSeparationHigh = flooredFarthest + reach;
  r.separationLow = separation.low;
  r.separationHigh = separation.high;
  box.primaryLow = primary.low - ROUNDING_ARCMIN;
  box.primaryHigh = primary.high + ROUNDING_ARCMIN;
  box.moonLow = disc.low - ROUNDING_ARCMIN;
  box.moonHigh = disc.high + ROUNDING_ARCMIN;
  return Checked(box);
}

// The span's days from the expansion's centre and its remainder; nothing beyond the reach or the
// centuries.
struct SpanDays {
  double a, b;
  BothSums remainder;
  double tFrom, tTo;
};

std::optional<SpanDays> DaysOf(const SumsExpansion& near, double from, double to) {
  SpanDays span{
      from - near.mjd, to - near.mjd, {}, CenturiesSince1900(from), CenturiesSince1900(to)};
  const double reach = std::max(std::fabs(span.a), std::fabs(span.b));
  if (!(from <= to && reach <= PROBE_MOST_DAYS &&
        std::max(std::fabs(span.tFrom), std::fabs(span.tTo)) < FRAME_MOTION_CENTURIES - 1)) {
    return std::nullopt;
  }
  span.remainder = near.Remainder(reach);
  return span;
}

// The Sun's part of a box from its ranges over the reach.
struct SunPart {
  Range raRate, decRate, distance;
  Range shift;  // low the right ascension's bound, high the declination's
};

SunPart SunPartOf(const SunOverReach& sun) {
  return {{sun.raRateLow, sun.raRateHigh},
          {sun.decRateLow, sun.decRateHigh},
          {sun.distanceLow, sun.distanceHigh},
          {sun.raShift, sun.decShift}};
}

// What both boxes between two ends start from: the span's days, the geocentric Moon over them
// and the Sun over the reach; nothing where either is not at hand.
struct SpanBodies {
  SpanDays span;
  BodyBetween moon;
  SunPart sun;
};

std::optional<SpanBodies> BodiesBetween(const SumsExpansion& near, const SunOverReach& sunOver,
                                        const SpanEnd& first, const SpanEnd& last) {
  const std::optional<SpanDays> span = DaysOf(near, first.mjd, last.mjd);
  if (!span || !sunOver.valid) return std::nullopt;
  const BodyBetween moon = BodyBetweenOf(near, 0, span->remainder.moon, span->a, span->b,
                                         MeanLongitudeRate(5, span->tFrom, span->tTo));
  if (!moon.valid) return std::nullopt;
  return SpanBodies{*span, moon, SunPartOf(sunOver)};
}

}  // namespace

SunOverReach SunOverTheReach(const SumsExpansion& near) {
  SunOverReach over{};
  const std::optional<SpanDays> span =
      DaysOf(near, near.mjd - PROBE_MOST_DAYS, near.mjd + PROBE_MOST_DAYS);
  if (!span) return over;
  const BodyBetween sun = BodyBetweenOf(near, 3, span->remainder.sun, span->a, span->b,
                                        MeanLongitudeRate(7, span->tFrom, span->tTo));
  if (!sun.valid) return over;
  const Range shift = AngleShift(ShiftOver(sun, span->remainder.sun), sun.rho.low, sun.r.low);
  return {sun.raRate.low, sun.raRate.high, sun.decRate.low, sun.decRate.high, sun.r.low,
          sun.r.high,     sun.rho.low,     shift.low,       shift.high,       true};
}

std::optional<FrameSpanBox> SolarFrameSpanBetween(const SumsExpansion& near,
                                                  const SunOverReach& sunOver, const SpanEnd& first,
                                                  const SpanEnd& last, double longitude,
                                                  double latitude) {
  const std::optional<SpanBodies> bodies = BodiesBetween(near, sunOver, first, last);
  if (!bodies) return std::nullopt;
  const SpanDays& span = bodies->span;
  const BodyBetween& moon = bodies->moon;
  const SunPart& sun = bodies->sun;
  // The Moon from the observer: the hour angle H = s - ra over the span, q = rc / rho, its part
  // in the plane D = sqrt(rho^2 - 2 rho rc cos H + rc^2), its height v - rs and its distance.
  const ObserverPlace& place = KeptPlaceAt(latitude);
  const double rc = place.rhoCos, rs = place.rhoSin;
  const Range meanLongitude = MeanLongitudeOver(MoonMeanLongitudeAt, span.tFrom, span.tTo);
  // arcsin x lies between x and x / sqrt(1 - x^2) (its tangent).
  const auto arcsineBelow = [](double x) { return x >= 0 ? x : x / std::sqrt(1 - x * x); };
  const auto arcsineAbove = [](double x) { return x <= 0 ? x : x / std::sqrt(1 - x * x); };
  const Range ra{meanLongitude.low + arcsineBelow(moon.b.low),
                 meanLongitude.high + arcsineAbove(moon.b.high)};
  const double siderealFrom = m4800(first.mjd, longitude);
  const double siderealTo =
      siderealFrom + TURN * SIDEREAL_TURNS_PER_DAY * (last.mjd - first.mjd) * (1 + 1e-12);
  const Range hourAngle{siderealFrom - ra.high, siderealTo - ra.low};
  HourAngleEnds ends{};
  if (hourAngle.high - hourAngle.low < 2 * TRUE_PI) {
    const SinCosPair low = FastSinCos(hourAngle.low), high = FastSinCos(hourAngle.high);
    ends = {low.sin, low.cos, high.sin, high.cos};
  }
  const Range cosine = CosineOver(hourAngle, ends), sine = SineOver(hourAngle, ends);
  const Range q{rc / moon.rho.high, rc / moon.rho.low};
  const double hLow = moon.rho.low, hHigh = moon.rho.high;
  const Range planar{std::sqrt(hLow * hLow - 2 * hLow * rc * cosine.high + rc * rc),
                     std::sqrt(hHigh * hHigh - 2 * hHigh * rc * cosine.low + rc * rc)};
  const Range height{moon.v.value.low - rs, moon.v.value.high - rs};
  const Range distance{std::sqrt(planar.low * planar.low + LeastSquare(height)),
                       std::sqrt(planar.high * planar.high + LargestSquare(height))};
  // Its rates from the observer: the right ascension moves by p(H, q) (see above), so
  // ra' + p_H H' + p_q q' with p_H = -q (cos H - q) / N, p_q = -sin H / N, N = 1 - 2 q cos H + q^2,
  // H' = s' - ra', q' = -q rho' / rho; the declination atan2(v - rs, D) by
  // (v' D - (v - rs) D') / (D^2 + (v - rs)^2), D' = ((rho - rc cos H) rho' + rc rho sin H H') / D.
  const Range n = Minus(Range{1 + q.low * q.low, 1 + q.high * q.high}, Times(2, Times(q, cosine)));
  const Range pH = Quotient(Times(Times(-1, q), Minus(cosine, q)), n);
  const Range pQ = Quotient(Times(-1, sine), n);
  const Range qRate = Times(Times(-1, q), Quotient(moon.rhoRate, moon.rho));
  const double siderealRate = TURN * SIDEREAL_TURNS_PER_DAY;
  const Range hourAngleRate = Minus(Range{siderealRate, siderealRate}, moon.raRate);
  const Range seenRa = Plus(moon.raRate, Plus(Times(pH, hourAngleRate), Times(pQ, qRate)));
  const Range planarRate = Quotient(Plus(Times(Minus(moon.rho, Times(rc, cosine)), moon.rhoRate),
                                         Times(rc, Times(Times(moon.rho, sine), hourAngleRate))),
                                    planar);
  const Range seenDec = Quotient(Minus(Times(moon.v.rate, planar), Times(height, planarRate)),
                                 Range{distance.low * distance.low, distance.high * distance.high});
  const Range xRate = Widened(Times(ARCMIN, Minus(sun.raRate, seenRa)));
  const Range yRate = Widened(Times(ARCMIN, Minus(seenDec, sun.decRate)));
  const double shift = OffsetsShift(
      AngleShift(ShiftOver(moon, span.remainder.moon), planar.low, distance.low), sun.shift);
  return BoxBetween(first, last, xRate, yRate, shift,
                    RadiusOver(SUN_RADIUS_KM / ASTRONOMICAL_UNIT_KM, sun.distance),
                    RadiusOver(SOLAR_FRAME_MOON_RADIUS_KM / EARTH_RADIUS_KM, distance));
}

std::optional<FrameSpanBox> LunarFrameSpanBetween(const SumsExpansion& near,
                                                  const SunOverReach& sunOver, const SpanEnd& first,
                                                  const SpanEnd& last) {
  const std::optional<SpanBodies> bodies = BodiesBetween(near, sunOver, first, last);
  if (!bodies) return std::nullopt;
  const SpanDays& span = bodies->span;
  const BodyBetween& moon = bodies->moon;
  const SunPart& sun = bodies->sun;
  const Range xRate = Widened(Times(ARCMIN, Minus(sun.raRate, moon.raRate)));
  const Range yRate = Widened(Times(ARCMIN, Plus(moon.decRate, sun.decRate)));
  const double shift = OffsetsShift(
      AngleShift(ShiftOver(moon, span.remainder.moon), moon.rho.low, moon.r.low), sun.shift);
  const Range umbra = RadiusOver(1, moon.r);
  return BoxBetween(first, last, xRate, yRate, shift,
                    {UMBRA_PER_PARALLAX * umbra.low, UMBRA_PER_PARALLAX * umbra.high},
                    RadiusOver(LUNAR_FRAME_MOON_RADIUS_KM / EARTH_RADIUS_KM, moon.r));
}

namespace {

// raw = (S - d) / (2 u), S the sum of the radii and u the unit radius: from one frame to the next
// the numerator of raw' - raw is (S' - S - (d' - d)) u - (S - d)(u' - u), positive where
// -(d' - d) > |S' - S| + |S - d| |u' - u| / u. The full frames' separation falls by at least the
// expansion's less twice the shift; both radii move by at most the bound a step, and by at most
// their ranges over the span.
bool Rises(const FrameSpanBox& box, SearchStep step, MagnitudeUnit unit) {
  const double fall = -box.separationRateHigh * StepDays(step) - 2 * box.shift;
  const double unitLow = unit == MagnitudeUnit::PrimaryDiameter ? box.primaryLow : box.moonLow;
  const double radii = std::min(MotionPerStep(step).discs,
                                box.primaryHigh - box.primaryLow + box.moonHigh - box.moonLow);
  const OffsetsRange& r = box.offsets;
  const double overlap = std::max(std::fabs(box.primaryHigh + box.moonHigh - r.separationLow),
                                  std::fabs(box.primaryLow + box.moonLow - r.separationHigh));
  return unitLow > 0 && fall > radii * (1 + overlap / unitLow) + ROUNDING_ARCMIN;
}

}  // namespace

bool SpanKeeps(const FrameSpanBox& box, SearchStep step, const FrameHandling& handling) {
  if (!handling.Complete() || step == SearchStep::Far || !handling.KeepsState(step)) return false;
  const OffsetsRange& r = box.offsets;
  if (!(std::max(std::fabs(r.xLow), std::fabs(r.xHigh)) < WRAP_ARCMIN) || !NotFarEast(r)) {
    return false;
  }
  if (handling.MinuteRadiusSquared() > 0) {
    // On the floored offsets, the separation of the floors' box: floor is monotone.
    Range separation{r.separationLow, r.separationHigh};
    if (handling.Floored()) {
      const double xLow = std::floor(r.xLow), xHigh = std::floor(r.xHigh);
      const double yLow = std::floor(r.yLow), yHigh = std::floor(r.yHigh);
      const double nearX = xLow > 0 ? xLow : xHigh < 0 ? -xHigh : 0;
      const double nearY = yLow > 0 ? yLow : yHigh < 0 ? -yHigh : 0;
      const double farX = std::max(-xLow, xHigh), farY = std::max(-yLow, yHigh);
      separation = {std::max(box.flooredSeparationLow, std::sqrt(nearX * nearX + nearY * nearY)),
                    std::min(box.flooredSeparationHigh, std::sqrt(farX * farX + farY * farY))};
    }
    // Squared as SearchStepAfter compares them.
    const double within = handling.MinuteRadiusSquared();
    if (step == SearchStep::Minute
            ? !(separation.high * separation.high < within - ROUNDING_ARCMIN)
            : !(separation.low * separation.low > within + ROUNDING_ARCMIN)) {
      return false;
    }
  }
  for (const FrameHandling::Threshold& t : handling.Thresholds()) {
    switch (t.kind) {
      case FrameHandling::Kind::OutsideApproachZone:
        if (!OutsideApproachZone(r)) return false;
        break;
      case FrameHandling::Kind::InsideSearchBox:
        if (!InsideSearchBox(r)) return false;
        break;
      case FrameHandling::Kind::MagnitudeBelow:
        if (!(r.separationLow > SeparationAtMagnitudeOver(box, t.level, t.unit).high)) return false;
        break;
      case FrameHandling::Kind::MagnitudeAtOrAbove:
        if (!(r.separationHigh < SeparationAtMagnitudeOver(box, t.level, t.unit).low)) {
          return false;
        }
        break;
      case FrameHandling::Kind::MagnitudeRising:
        if (!Rises(box, step, t.unit)) return false;
        break;
    }
  }
  return true;
}

}  // namespace mirato

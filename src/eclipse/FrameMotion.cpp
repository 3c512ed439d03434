#include "eclipse/FrameMotion.h"

#include <algorithm>
#include <cmath>

#include "constants/Constants.h"
#include "ephemeris/FundamentalArguments.h"
#include "ephemeris/SeriesRates.h"

namespace mirato {
namespace {

constexpr double TRUE_PI = 3.141592653589793;
constexpr double RADIANS_PER_DEGREE = TRUE_PI / 180;
constexpr double ARCMIN_PER_RADIAN = 60 / RADIANS_PER_DEGREE;
constexpr double OBSERVER_RADIUS = 1.0000036;  // Earth radii, m4500 at its largest
constexpr double OBSERVER_SPEED = OBSERVER_RADIUS * 2 * TRUE_PI * 1.002737909;  // radii per day
constexpr double LARGEST_SINE = 0.99;

struct BodyRates {
  double ra, dec, distance;  // radians and distance units per day
};

// Step 2.
BodyRates ReducedRates(const SeriesRates& series, double meanLongitudeRate, const BodyPremises& p) {
  const double cosDec = std::sqrt(1 - p.sineDec * p.sineDec);
  const double cosB = std::sqrt(1 - p.sineB * p.sineB);
  const double distance = series.u / (2 * p.distanceMin);
  const double dec = (series.v / p.distanceMin + p.sineDec * distance / p.distanceMin) / cosDec;
  const double rhoMin = p.distanceMin * cosDec;
  const double rho = distance + p.distanceMax * p.sineDec * dec;
  const double ra = meanLongitudeRate + (series.w / rhoMin + p.sineB * rho / rhoMin) / cosB;
  return {ra, dec, distance};
}

double MeanLongitudeRate(int argument, double centuries) {
  return (std::fabs(ARGUMENT_LINEAR_RATES[argument]) +
          2 * std::fabs(ARGUMENT_QUADRATIC_RATES[argument]) * centuries) *
         RADIANS_PER_DEGREE / 36525;
}

UvwSums SumsOf(const EquatorialPosition& body, double meanLongitude) {
  const double r = body.distance;
  return {r * std::sin(body.dec), r * r,
          r * std::cos(body.dec) * std::sin(body.ra - meanLongitude)};
}

// The body's |u|, |v|, |w| now, each widened by its series' rate over the days, as premises.
std::optional<BodyPremises> BodyOver(const UvwSums& now, const SeriesRates& rates, double days) {
  // The sums rebuilt from the position differ from the series' own by their rounding.
  const double slack = 1e-9 * now.u;
  const double du = rates.u * days + slack;
  const double dv = rates.v * days + slack;
  const double dw = rates.w * days + slack;
  const double uMin = now.u - du;
  if (!(uMin > now.u / 4)) return std::nullopt;
  const double vMax = std::fabs(now.v) + dv, wMax = std::fabs(now.w) + dw;
  const double distanceMin = std::sqrt(uMin);
  const double rhoSquaredMin = uMin - vMax * vMax;
  if (!(rhoSquaredMin > 0)) return std::nullopt;
  const BodyPremises premises{distanceMin, std::sqrt(now.u + du), vMax / distanceMin,
                              wMax / std::sqrt(rhoSquaredMin)};
  if (!(premises.sineDec < LARGEST_SINE && premises.sineB < LARGEST_SINE)) return std::nullopt;
  return premises;
}

}  // namespace

FrameMotion DeriveMotion(const MotionPremises& p) {
  const BodyRates moon =
      ReducedRates(MoonSeriesRates(p.centuries), MeanLongitudeRate(5, p.centuries), p.moon);
  const BodyRates sun =
      ReducedRates(SunSeriesRates(p.centuries), MeanLongitudeRate(7, p.centuries), p.sun);
  const double r = p.moon.distanceMin;
  // Step 3.
  const double geocentric = std::hypot(moon.ra, moon.dec);
  const double parallax = std::asin(OBSERVER_RADIUS / r);
  const double near = r - OBSERVER_RADIUS;
  const double topocentric =
      geocentric * r / near + (moon.distance * std::sin(parallax) + OBSERVER_SPEED) / near;
  // Step 4.
  const double cosMoonDec = std::sqrt(1 - p.moon.sineDec * p.moon.sineDec);
  const double cosObservedDec = std::cos(std::asin(p.moon.sineDec) + parallax);
  const double moonPlane = std::max(topocentric / cosObservedDec, geocentric / cosMoonDec);
  const double sunPlane =
      std::hypot(sun.ra, sun.dec) / std::sqrt(1 - p.sun.sineDec * p.sun.sineDec);
  // Step 5.
  const double solarMoon =
      (1738.68 / EARTH_RADIUS_KM) / (near * near) * (moon.distance + OBSERVER_SPEED);
  const double sunDisc =
      (695989 / 149597870.0) / (p.sun.distanceMin * p.sun.distanceMin) * sun.distance;
  const double lunarMoon = (1738 / EARTH_RADIUS_KM) / (r * r) * moon.distance;
  const double umbra = 0.76 / (r * r) * moon.distance;
  return {(moonPlane + sunPlane) * ARCMIN_PER_RADIAN / 24,
          std::max(solarMoon + sunDisc, lunarMoon + umbra) * ARCMIN_PER_RADIAN / 24};
}

BodiesNow BodiesAt(const MoonAndSun& bodies, double t) {
  const FundamentalArguments arguments = m8800(t);
  return {t, SumsOf(bodies.moon, arguments.moonMeanLongitude),
          SumsOf(bodies.sun, arguments.sunMeanLongitude)};
}

std::optional<MotionPremises> PremisesOver(const BodiesNow& now, double days) {
  const double centuries = std::fabs(now.t) + days / 36525;
  const auto moon = BodyOver(now.moon, MoonSeriesRates(centuries), days);
  const auto sun = BodyOver(now.sun, SunSeriesRates(centuries), days);
  if (!moon || !sun) return std::nullopt;
  return MotionPremises{*moon, *sun, centuries};
}

}  // namespace mirato

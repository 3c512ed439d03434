#include "ephemeris/FundamentalArguments.h"

#include <cmath>

#include "constants/Constants.h"

namespace mirato {
namespace {

// An angle in degrees reduced to radians in [0, 2 pi); floor keeps negative angles in range.
double ReducedRadians(double degrees) {
  const double turns = degrees / 360;
  return 2 * PI_VALUE * (turns - std::floor(turns));
}

}  // namespace

double CenturiesSince1900(double mjd) { return (mjd - 15019.5) / 36525; }

double MoonMeanLongitudeAt(double t) {
  return ReducedRadians(270.434164 + (480960 + 307.883142) * t - 0.001133 * (t * t));
}

double SunMeanLongitudeAt(double t) {
  return ReducedRadians(279.696678 + 36000.76892 * t + 0.000303 * (t * t));
}

FundamentalArguments m8800(double t) {
  const double t2 = t * t;
  FundamentalArguments a;
  a.t = t;
  a.tSquared = t2;
  // Rates written as whole revolutions plus a remainder are added up before the product with T.
  a.moonMeanAnomaly = ReducedRadians(296.104608 + (477000 + 198.849108) * t + 0.009192 * t2);
  a.moonArgumentOfLatitude = ReducedRadians(11.250889 + (483120 + 82.02515) * t - 0.003211 * t2);
  a.moonMeanLongitude = MoonMeanLongitudeAt(t);
  a.moonElongation = ReducedRadians(350.737486 + (444960 + 307.114217) * t - 0.001436 * t2);
  a.venusTermLongitude = ReducedRadians(98.998753 + (35640 + 359.372886) * t);
  a.sunMeanAnomaly = ReducedRadians(358.475833 + 35999.04975 * t - 0.00015 * t2);
  a.jupiterMeanAnomaly = ReducedRadians(225.444651 + (2880 + 154.906654) * t);
  a.sunMeanLongitude = SunMeanLongitudeAt(t);
  a.marsMeanAnomaly = ReducedRadians(319.529425 + (19080 + 59.8585) * t + 0.000011 * t2);
  a.moonNodeLongitude = ReducedRadians(259.183275 - (1800 + 134.142008) * t + 0.002078 * t2);
  a.venusMeanAnomaly = ReducedRadians(212.603219 + (58320 + 197.803875) * t + 0.001286 * t2);
  a.venusMeanLongitude = ReducedRadians(342.767053 + (58320 + 199.211911) * t + 0.000031 * t2);
  return a;
}

}  // namespace mirato

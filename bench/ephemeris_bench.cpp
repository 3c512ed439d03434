// Time of the ephemeris at the rates the views use it: the Moon and Sun pair at every step of the
// eclipse searches (aim below 2 us), a whole solar frame's positions, the planets at a redraw and
// one horizon pass over the catalogue's 946 star positions (aim below 0.5 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "constants/Constants.h"
#include "ephemeris/Planets.h"
#include "ephemeris/SunAndMoon.h"
#include "time/Observer.h"

namespace mirato {
namespace {

constexpr double ECLIPSE_2012 = 56067 + 22.0 / 24 + 34.0 / 1440;
constexpr double TOKYO_LONGITUDE = TOKYO_LONGITUDE_DEGREES / DEG;
constexpr double TOKYO_LATITUDE = TOKYO_LATITUDE_DEGREES / DEG;

void BM_MoonAndSunByProducts(benchmark::State& state) {
  double mjd = ECLIPSE_2012;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mjd);
    benchmark::DoNotOptimize(MoonAndSunPosition(mjd));
  }
}
BENCHMARK(BM_MoonAndSunByProducts);

void BM_MoonAndSunTermByTerm(benchmark::State& state) {
  double mjd = ECLIPSE_2012;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mjd);
    benchmark::DoNotOptimize(MoonAndSunPositionTermByTerm(mjd));
  }
}
BENCHMARK(BM_MoonAndSunTermByTerm);

struct Vector3 {
  double x, y, z;
};

// The Moon seen from the observer's place as the solar frame forms it: the observer's vector
// from the Earth's radius, the geocentric latitude and the sidereal time, subtracted from the
// Moon's geocentric vector; with the Sun, the positions a frame needs.
Vector3 TopocentricMoon(const EquatorialPosition& moon, double mjd, double longitude,
                        double latitude) {
  const double rho = m4500(latitude) / EARTH_RADIUS_KM;
  const double geocentric = m4400(latitude, 0);
  const double theta = m4800(mjd, longitude);
  const Vector3 observer{rho * std::cos(geocentric) * std::cos(theta),
                         rho * std::cos(geocentric) * std::sin(theta), rho * std::sin(geocentric)};
  const Vector3 m{moon.distance * std::cos(moon.dec) * std::cos(moon.ra),
                  moon.distance * std::cos(moon.dec) * std::sin(moon.ra),
                  moon.distance * std::sin(moon.dec)};
  return {m.x - observer.x, m.y - observer.y, m.z - observer.z};
}

void BM_SolarFramePositions(benchmark::State& state) {
  double mjd = ECLIPSE_2012;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mjd);
    const MoonAndSun both = MoonAndSunPosition(mjd);
    const Vector3 moon = TopocentricMoon(both.moon, mjd, TOKYO_LONGITUDE, TOKYO_LATITUDE);
    const double ra = m3500(moon.y, moon.x);
    const double dec = std::atan(moon.z / std::sqrt(moon.x * moon.x + moon.y * moon.y));
    benchmark::DoNotOptimize(ra);
    benchmark::DoNotOptimize(dec);
    benchmark::DoNotOptimize(both.sun);
  }
}
BENCHMARK(BM_SolarFramePositions);

void BM_PlanetPosition(benchmark::State& state) {
  double mjd = ECLIPSE_2012;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mjd);
    benchmark::DoNotOptimize(PlanetPosition(mjd));
  }
}
BENCHMARK(BM_PlanetPosition);

// The slowest instant of the years -9000 to 9000 for Kepler's equation: Neptune's orbit nearly
// open in -3423 (e 0.9963, E near 180 degrees), 2,113 rounds of the loop.
void BM_PlanetPositionNeptuneNearlyOpen(benchmark::State& state) {
  double mjd = -1929423.208333;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mjd);
    benchmark::DoNotOptimize(PlanetPosition(mjd));
  }
}
BENCHMARK(BM_PlanetPositionNeptuneNearlyOpen);

// 946 positions spread over the sphere, standing in for the catalogue's stars.
void BM_HorizonPass946Stars(benchmark::State& state) {
  std::vector<double> ra, dec;
  for (int i = 0; i < 946; ++i) {
    ra.push_back(std::fmod(i * 2.399963, 2 * PI_VALUE));
    dec.push_back(std::asin(1 - 2 * (i + 0.5) / 946));
  }
  double mjd = ECLIPSE_2012;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mjd);
    for (int i = 0; i < 946; ++i) {
      benchmark::DoNotOptimize(m7000(ra[i], dec[i], mjd, TOKYO_LONGITUDE, TOKYO_LATITUDE));
    }
  }
}
BENCHMARK(BM_HorizonPass946Stars)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mirato

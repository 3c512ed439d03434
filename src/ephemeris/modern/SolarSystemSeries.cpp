#include "ephemeris/modern/SolarSystemSeries.h"

// The four-lane vectors live inside the functions compiled for AVX2 alone (SeriesLanes.h).
#pragma GCC diagnostic ignored "-Wpsabi"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "ephemeris/modern/EarthOrientation.h"
#include "ephemeris/modern/EarthSeriesTable.h"
#include "ephemeris/modern/ModernConstants.h"
#include "ephemeris/modern/MoonSeriesTable.h"
#include "ephemeris/modern/SeriesLanes.h"
#include "ephemeris/modern/SeriesTerms.h"

namespace mirato::modern {
namespace {

using namespace series_tables;

// ELP2000-82B's distances are scaled from the theory's mean distance to the fitted one.
constexpr double ELP_DISTANCE_SCALE = 384747.9806448954 / 384747.9806743165;

double Polynomial(const double (&c)[5], double t) {
  return c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * c[4])));
}

// The Earth's mean motion (with the precession of date): L1's term without a frequency, which
// runs with the time itself wherever the other powers are held.
constexpr double EARTH_MEAN_MOTION = EARTH_L1[0].a;
static_assert(EARTH_L1[0].b == 0 && EARTH_L1[0].c == 0, "L1 begins with the mean motion");

// The coarse series: the terms of each table whose greatest size over the years before the powers
// are held, |A| t_max^power, reaches a least size, in the table's order.
constexpr double SizeOf(const CosineTerm& term) { return term.a < 0 ? -term.a : term.a; }
constexpr double SizeOf(const SineTerm& term) {
  return term.amplitude < 0 ? -term.amplitude : term.amplitude;
}
constexpr double SizeOf(const DelaunayTerm& term) {
  return term.amplitude < 0 ? -term.amplitude : term.amplitude;
}

constexpr double Power(double x, int n) { return n == 0 ? 1 : x * Power(x, n - 1); }

template <class Term, std::size_t N>
constexpr std::size_t CountOfLargest(const Term (&terms)[N], double least) {
  std::size_t count = 0;
  for (const Term& term : terms) count += SizeOf(term) >= least ? 1 : 0;
  return count;
}

template <std::size_t M, class Term, std::size_t N>
constexpr std::array<Term, M> Largest(const Term (&terms)[N], double least) {
  std::array<Term, M> kept{};
  std::size_t k = 0;
  for (const Term& term : terms) {
    if (SizeOf(term) >= least) kept[k++] = term;
  }
  return kept;
}

// The least sizes kept: the Earth's 10^-5 (radians, au: 2", 1,500 km) at 12 millennia, the
// Moon's 2" (2 km) at 120 centuries. docs/modern-model.md gives what they cost and how far from
// the full series they stay.
constexpr double EARTH_LEAST = 1e-5, EARTH_T_MAX = 12;
constexpr double MOON_LEAST = 2, MOON_T_MAX = 120;
constexpr double EarthLeast(int power) { return EARTH_LEAST / Power(EARTH_T_MAX, power); }
constexpr double MoonLeast(int power) { return MOON_LEAST / Power(MOON_T_MAX, power); }

template <const auto& TABLE, double LEAST>
constexpr auto CoarseOf() {
  return Largest<CountOfLargest(TABLE, LEAST)>(TABLE, LEAST);
}

constexpr auto COARSE_L0 = CoarseOf<EARTH_L0, EarthLeast(0)>();
constexpr auto COARSE_L1 = CoarseOf<EARTH_L1, EarthLeast(1)>();
constexpr auto COARSE_L2 = CoarseOf<EARTH_L2, EarthLeast(2)>();
constexpr auto COARSE_L3 = CoarseOf<EARTH_L3, EarthLeast(3)>();
constexpr auto COARSE_L4 = CoarseOf<EARTH_L4, EarthLeast(4)>();
constexpr auto COARSE_L5 = CoarseOf<EARTH_L5, EarthLeast(5)>();
constexpr auto COARSE_B0 = CoarseOf<EARTH_B0, EarthLeast(0)>();
constexpr auto COARSE_B1 = CoarseOf<EARTH_B1, EarthLeast(1)>();
constexpr auto COARSE_B2 = CoarseOf<EARTH_B2, EarthLeast(2)>();
constexpr auto COARSE_R0 = CoarseOf<EARTH_R0, EarthLeast(0)>();
constexpr auto COARSE_R1 = CoarseOf<EARTH_R1, EarthLeast(1)>();
constexpr auto COARSE_R2 = CoarseOf<EARTH_R2, EarthLeast(2)>();
constexpr auto COARSE_R3 = CoarseOf<EARTH_R3, EarthLeast(3)>();
constexpr auto COARSE_R4 = CoarseOf<EARTH_R4, EarthLeast(4)>();
constexpr auto COARSE_MAIN_LONGITUDE = CoarseOf<MOON_MAIN_LONGITUDE, MoonLeast(0)>();
constexpr auto COARSE_MAIN_LATITUDE = CoarseOf<MOON_MAIN_LATITUDE, MoonLeast(0)>();
constexpr auto COARSE_MAIN_DISTANCE = CoarseOf<MOON_MAIN_DISTANCE, MoonLeast(0)>();
constexpr auto COARSE_LONGITUDE_T0 = CoarseOf<MOON_LONGITUDE_T0, MoonLeast(0)>();
constexpr auto COARSE_LONGITUDE_T1 = CoarseOf<MOON_LONGITUDE_T1, MoonLeast(1)>();
constexpr auto COARSE_LONGITUDE_T2 = CoarseOf<MOON_LONGITUDE_T2, MoonLeast(2)>();
constexpr auto COARSE_LATITUDE_T0 = CoarseOf<MOON_LATITUDE_T0, MoonLeast(0)>();
constexpr auto COARSE_LATITUDE_T1 = CoarseOf<MOON_LATITUDE_T1, MoonLeast(1)>();
constexpr auto COARSE_LATITUDE_T2 = CoarseOf<MOON_LATITUDE_T2, MoonLeast(2)>();
constexpr auto COARSE_DISTANCE_T0 = CoarseOf<MOON_DISTANCE_T0, MoonLeast(0)>();
constexpr auto COARSE_DISTANCE_T1 = CoarseOf<MOON_DISTANCE_T1, MoonLeast(1)>();
constexpr auto COARSE_DISTANCE_T2 = CoarseOf<MOON_DISTANCE_T2, MoonLeast(2)>();

// The two ways of summing a table: a term at a time (SeriesTerms.h), the reference, or four at a
// time (SeriesLanes.h), to the same bits.
struct TermByTerm {
  template <const auto& TERMS, class... Arguments>
  static double Sum(const Arguments&... arguments) {
    return SumOf(TERMS, arguments...);
  }
};
template <class Lanes>
struct FourAtOnce {
  template <const auto& TERMS, class... Arguments>
  MIRATO_LANES_INLINE static double Sum(const Arguments&... arguments) {
    return LaneSum<Lanes, TERMS>(arguments...);
  }
};

// The four series, summed one way or the other.
template <class S>
MIRATO_LANES_INLINE EclipticPlace EarthFrom(double t) {
  const double tau = t / 10;  // Julian millennia
  const double a = AmplitudeTime(t) / 10;
  const double a2 = a * a, a3 = a2 * a, a4 = a3 * a, a5 = a4 * a;
  const double l = S::template Sum<EARTH_L0>(tau) + a * S::template Sum<EARTH_L1>(tau) +
                   a2 * S::template Sum<EARTH_L2>(tau) + a3 * S::template Sum<EARTH_L3>(tau) +
                   a4 * S::template Sum<EARTH_L4>(tau) + a5 * S::template Sum<EARTH_L5>(tau) +
                   (tau - a) * EARTH_MEAN_MOTION;
  const double b = S::template Sum<EARTH_B0>(tau) + a * S::template Sum<EARTH_B1>(tau) +
                   a2 * S::template Sum<EARTH_B2>(tau) + a3 * S::template Sum<EARTH_B3>(tau) +
                   a4 * S::template Sum<EARTH_B4>(tau) + a5 * S::template Sum<EARTH_B5>(tau);
  const double r = S::template Sum<EARTH_R0>(tau) + a * S::template Sum<EARTH_R1>(tau) +
                   a2 * S::template Sum<EARTH_R2>(tau) + a3 * S::template Sum<EARTH_R3>(tau) +
                   a4 * S::template Sum<EARTH_R4>(tau) + a5 * S::template Sum<EARTH_R5>(tau);
  return {l, b, r * ASTRONOMICAL_UNIT_KM};
}

// The Moon's Delaunay arguments at t.
struct MoonArguments {
  explicit MoonArguments(double t) {
    for (int i = 0; i < 4; ++i) of[i] = Polynomial(MOON_DELAUNAY[i], t);
  }
  double of[4];
};

// One of the Moon's coordinates: the main problem's sum (shift pi/2 for the distance's cosines)
// and the terms of the three powers of time.
template <class S, const auto& MAIN, const auto& T0, const auto& T1, const auto& T2>
MIRATO_LANES_INLINE double CoordinateOf(double t, const MoonArguments& d, double shift) {
  const double a = AmplitudeTime(t), a2 = a * a;
  return S::template Sum<MAIN>(d.of, shift) + S::template Sum<T0>(t) + a * S::template Sum<T1>(t) +
         a2 * S::template Sum<T2>(t);
}

// The Moon's place from its longitude's, latitude's and distance's sums.
EclipticPlace MoonOf(double t, double longitude, double latitude, double distance) {
  return {longitude * RADIANS_PER_ARCSECOND + Polynomial(MOON_MEAN_LONGITUDE, t) +
              GeneralPrecessionInLongitude(t),
          latitude * RADIANS_PER_ARCSECOND, distance * ELP_DISTANCE_SCALE};
}

constexpr double HALF_PI = PI / 2;

template <class S>
MIRATO_LANES_INLINE EclipticPlace MoonFrom(double t) {
  const MoonArguments d(t);
  return MoonOf(
      t,
      CoordinateOf<S, MOON_MAIN_LONGITUDE, MOON_LONGITUDE_T0, MOON_LONGITUDE_T1, MOON_LONGITUDE_T2>(
          t, d, 0),
      CoordinateOf<S, MOON_MAIN_LATITUDE, MOON_LATITUDE_T0, MOON_LATITUDE_T1, MOON_LATITUDE_T2>(
          t, d, 0),
      CoordinateOf<S, MOON_MAIN_DISTANCE, MOON_DISTANCE_T0, MOON_DISTANCE_T1, MOON_DISTANCE_T2>(
          t, d, HALF_PI));
}

template <class S>
MIRATO_LANES_INLINE EclipticPlace CoarseEarthFrom(double t) {
  const double tau = t / 10;
  const double a = AmplitudeTime(t) / 10;
  const double a2 = a * a, a3 = a2 * a, a4 = a3 * a, a5 = a4 * a;
  const double l = S::template Sum<COARSE_L0>(tau) + a * S::template Sum<COARSE_L1>(tau) +
                   a2 * S::template Sum<COARSE_L2>(tau) + a3 * S::template Sum<COARSE_L3>(tau) +
                   a4 * S::template Sum<COARSE_L4>(tau) + a5 * S::template Sum<COARSE_L5>(tau) +
                   (tau - a) * EARTH_MEAN_MOTION;
  const double b = S::template Sum<COARSE_B0>(tau) + a * S::template Sum<COARSE_B1>(tau) +
                   a2 * S::template Sum<COARSE_B2>(tau);
  const double r = S::template Sum<COARSE_R0>(tau) + a * S::template Sum<COARSE_R1>(tau) +
                   a2 * S::template Sum<COARSE_R2>(tau) + a3 * S::template Sum<COARSE_R3>(tau) +
                   a4 * S::template Sum<COARSE_R4>(tau);
  return {l, b, r * ASTRONOMICAL_UNIT_KM};
}

template <class S>
MIRATO_LANES_INLINE EclipticPlace CoarseMoonFrom(double t) {
  const MoonArguments d(t);
  return MoonOf(t,
                CoordinateOf<S, COARSE_MAIN_LONGITUDE, COARSE_LONGITUDE_T0, COARSE_LONGITUDE_T1,
                             COARSE_LONGITUDE_T2>(t, d, 0),
                CoordinateOf<S, COARSE_MAIN_LATITUDE, COARSE_LATITUDE_T0, COARSE_LATITUDE_T1,
                             COARSE_LATITUDE_T2>(t, d, 0),
                CoordinateOf<S, COARSE_MAIN_DISTANCE, COARSE_DISTANCE_T0, COARSE_DISTANCE_T1,
                             COARSE_DISTANCE_T2>(t, d, HALF_PI));
}

}  // namespace

double AmplitudeTime(double t) { return std::clamp(t, -120.0, 120.0); }

namespace {

// Each series four lanes to a vector where the processor has AVX2, two otherwise: the same bits.
bool FourLanesAtOnce() {
  static const bool avx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return avx2;
}

template <class S>
struct Evaluators {
  static EclipticPlace Earth(double t) { return EarthFrom<S>(t); }
  static EclipticPlace Moon(double t) { return MoonFrom<S>(t); }
  static EclipticPlace CoarseEarth(double t) { return CoarseEarthFrom<S>(t); }
  static EclipticPlace CoarseMoon(double t) { return CoarseMoonFrom<S>(t); }
};
using Narrow = Evaluators<FourAtOnce<TwoLanes>>;

struct Wide {
  __attribute__((target("avx2"))) static EclipticPlace Earth(double t) {
    return EarthFrom<FourAtOnce<FourLanes>>(t);
  }
  __attribute__((target("avx2"))) static EclipticPlace Moon(double t) {
    return MoonFrom<FourAtOnce<FourLanes>>(t);
  }
  __attribute__((target("avx2"))) static EclipticPlace CoarseEarth(double t) {
    return CoarseEarthFrom<FourAtOnce<FourLanes>>(t);
  }
  __attribute__((target("avx2"))) static EclipticPlace CoarseMoon(double t) {
    return CoarseMoonFrom<FourAtOnce<FourLanes>>(t);
  }
};

}  // namespace

bool FourLanesAvailable() { return FourLanesAtOnce(); }

EclipticPlace HeliocentricEarth(double t) {
  return FourLanesAtOnce() ? Wide::Earth(t) : Narrow::Earth(t);
}
EclipticPlace GeocentricMoon(double t) {
  return FourLanesAtOnce() ? Wide::Moon(t) : Narrow::Moon(t);
}
EclipticPlace CoarseHeliocentricEarth(double t) {
  return FourLanesAtOnce() ? Wide::CoarseEarth(t) : Narrow::CoarseEarth(t);
}
EclipticPlace CoarseGeocentricMoon(double t) {
  return FourLanesAtOnce() ? Wide::CoarseMoon(t) : Narrow::CoarseMoon(t);
}

SeriesPlaces SeriesPlacesSummed(double t, SeriesSums sums) {
  using Reference = Evaluators<TermByTerm>;
  switch (sums) {
    case SeriesSums::TermByTerm:
      return {Reference::Earth(t), Reference::Moon(t), Reference::CoarseEarth(t),
              Reference::CoarseMoon(t)};
    case SeriesSums::TwoLanes:
      return {Narrow::Earth(t), Narrow::Moon(t), Narrow::CoarseEarth(t), Narrow::CoarseMoon(t)};
    case SeriesSums::FourLanes: break;
  }
  return {Wide::Earth(t), Wide::Moon(t), Wide::CoarseEarth(t), Wide::CoarseMoon(t)};
}

}  // namespace mirato::modern

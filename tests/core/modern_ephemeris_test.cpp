// The modern model's ephemeris: Delta T against the published values, the Sun and the Moon
// against an independent ephemeris and against NASA's canon's Besselian elements, the observer
// on the ellipsoid, refraction, and finite answers far outside the theories' years.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "ephemeris/modern/ApparentPlaces.h"
#include "ephemeris/modern/DeltaT.h"
#include "ephemeris/modern/EarthOrientation.h"
#include "ephemeris/modern/ModernConstants.h"
#include "ephemeris/modern/ObserverOnEllipsoid.h"
#include "ephemeris/modern/Refraction.h"
#include "ephemeris/modern/SeriesTerms.h"
#include "ephemeris/modern/SolarSystemSeries.h"

namespace mirato::modern {
namespace {

constexpr double ARCSEC = RADIANS_PER_ARCSECOND;

// --- NASA's canon: the instants, Delta T and Besselian elements of its 67 sample eclipses -----

struct CanonEclipse {
  std::string name;
  double jdT0, deltaT, x, y, d, mu;
};

std::vector<CanonEclipse> ReadCanonEclipses() {
  std::vector<CanonEclipse> eclipses;
  const std::filesystem::path folder = MIRATO_BESSELIAN_DIR;
  const std::regex greatest(R"(JD =\s*([0-9.]+))"), tdt(R"((\d+):(\d\d):(\d\d) TDT)"),
      deltaT(R"(ΔT =\s*(-?[0-9.]+) s)"), t0(R"(([0-9.]+) TDT\s+\(=t0\))"),
      row0(R"(\n\s*0\s+(\S+)\s+(\S+)\s+(\S+)\s+\S+\s+\S+\s+(\S+))");
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::smatch g, h, dt, t, r;
    if (!std::regex_search(text, g, greatest) || !std::regex_search(text, h, tdt) ||
        !std::regex_search(text, dt, deltaT) || !std::regex_search(text, t, t0) ||
        !std::regex_search(text, r, row0)) {
      ADD_FAILURE() << "unreadable " << entry.path();
      continue;
    }
    // t0 is a whole hour of TT near the greatest eclipse.
    const double hours =
        std::stod(t[1]) - (std::stod(h[1]) + std::stod(h[2]) / 60 + std::stod(h[3]) / 3600);
    const double shift = hours - 24 * std::round(hours / 24);
    const double jdT0 = std::round((std::stod(g[1]) + shift / 24) * 24) / 24;
    eclipses.push_back({entry.path().stem().string(), jdT0, std::stod(dt[1]), std::stod(r[1]),
                        std::stod(r[2]), std::stod(r[3]), std::stod(r[4])});
  }
  return eclipses;
}

// --- Delta T --------------------------------------------------------------------------------

// The values of Delta T the polynomials were fitted to (Morrison & Stephenson 2004 and the
// observed values, as tabulated beside the canon's polynomials), with the fit's stated error:
// 4 s up to 500 (the value at -500 as the canon changed it), 5 s to 1500, 1 s to 1900, less
// after.
TEST(ModernDeltaT, PublishedPolynomialsMatchTheTabulatedValues) {
  struct Case {
    double year, seconds, within;
  };
  const Case cases[] = {
      {-500, 17203.7, 4}, {0, 10580, 4},     {500, 5710, 4},    {1000, 1570, 5},
      {1500, 200, 5},     {1600, 120, 1},    {1700, 9, 1},      {1800, 14, 1},
      {1900, -3, 1},      {1950, 29.1, 0.5}, {1980, 50.5, 0.5}, {2000, 63.8, 0.5},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(DeltaTUncorrectedSeconds(c.year), c.seconds, c.within) << c.year;
  }
}

// The canon prints Delta T with its eclipses: the expressions' value at the instant itself, to
// 0.1 s, corrected for the lunar acceleration of its ephemeris (199 s at -1969). The 67 eclipses
// reach every piece: the long-term parabola before -500 and after 2150, the near future's piece of
// 2050 ... 2150 and the polynomials between. (Mid-month would be up to 1 s off at -1969; the days
// of a few ancient eclipses differ by up to 0.2 s.)
TEST(ModernDeltaT, AsTheCanonPrintsItAtEachOfItsEclipses) {
  const std::vector<CanonEclipse> eclipses = ReadCanonEclipses();
  ASSERT_EQ(eclipses.size(), 67u);
  for (const CanonEclipse& e : eclipses) {
    const double jdUt = UniversalTimeFromTerrestrial(e.jdT0);
    EXPECT_NEAR((e.jdT0 - jdUt) * SECONDS_PER_DAY, e.deltaT, 0.2) << e.name;
  }
}

// No step and no kink anywhere, the boundaries of the pieces included.
TEST(ModernDeltaT, ContinuousWithItsRateAcrossEveryBoundary) {
  const double boundaries[] = {-500, 500,  1600, 1700, 1800, 1860, 1900,
                               1920, 1941, 1961, 1986, 2005, 2050, 2150};
  for (double b : boundaries) {
    for (double edge : {b - 0.5, b, b + 0.5}) {
      const double h = 1e-6;
      EXPECT_NEAR(DeltaTSeconds(edge + h), DeltaTSeconds(edge - h), 1e-4) << edge;
      const double before = (DeltaTSeconds(edge - h) - DeltaTSeconds(edge - 3 * h)) / (2 * h);
      const double after = (DeltaTSeconds(edge + 3 * h) - DeltaTSeconds(edge + h)) / (2 * h);
      EXPECT_NEAR(before, after, 0.05) << edge;
    }
  }
}

TEST(ModernDeltaT, DecimalYearFollowsTheCanonsCalendars) {
  EXPECT_DOUBLE_EQ(DecimalYearOfJulianDay(2451544.5), 2000.0);  // 2000 January 1, 0:00
  EXPECT_DOUBLE_EQ(DecimalYearOfJulianDay(2299160.5),           // 1582 October 15 (Gregorian)
                   1582 + (2299160.5 - 2298883.5) / 355);       // a year of 355 days
  EXPECT_DOUBLE_EQ(DecimalYearOfJulianDay(1721057.5), 0.0);     // 1 January 0 (Julian)
  EXPECT_NEAR(DecimalYearOfJulianDay(2451741.5), CanonDecimalYear(2000, 7), 0.005);  // July 16
  EXPECT_DOUBLE_EQ(CanonDecimalYear(-1968, 11), -1968 + 10.5 / 12);
  // Increasing through the switch of calendars and across the year's ends.
  double last = DecimalYearOfJulianDay(2299150.5);
  for (double jd = 2299150.5; jd < 2299170.5; jd += 0.25) {
    const double y = DecimalYearOfJulianDay(jd);
    EXPECT_GT(y, last - 1e-12) << jd;
    last = y;
  }
  EXPECT_TRUE(std::isnan(DecimalYearOfJulianDay(NAN)));
}

TEST(ModernDeltaT, UniversalAndTerrestrialTimeAreInverses) {
  for (double jd : {-2.2e8, -1566000.0, 990557.5, 2451545.0, 2816787.5, 5000000.0, 2.2e8}) {
    const double tt = TerrestrialTimeFromUniversal(jd);
    ASSERT_TRUE(std::isfinite(tt)) << jd;
    EXPECT_NEAR(UniversalTimeFromTerrestrial(tt), jd, 1e-9 * std::max(1.0, std::fabs(jd) / 1e7))
        << jd;
  }
}

// --- The Sun and the Moon against DE431 -----------------------------------------------------

// Apparent geocentric places (true equator and equinox of date) from Debian's swetest with its
// DE431-based files, made by tools/modern_series/reference_places.sh: TT Julian Day; the Sun's
// right ascension and declination (degrees) and distance (au); the Moon's right ascension and
// declination. The tolerances are the measured differences of the theories (and the canon's
// lunar longitude, to which the Moon's mean longitude is fitted) from DE431, rounded up: within
// an arcsecond of today, some 30" for the Moon at -2000.
TEST(ModernApparentPlaces, AgreeWithDe431WithinTheTheoriesDifferences) {
  struct Case {
    double jdTt, sunRa, sunDec, sunAu, moonRa, moonDec;
    double sunWithin, moonWithin;  // arcsec
  };
  const Case cases[] = {
      {990557.5, 263.4560443, -23.7848515, 0.987909761, 302.2149767, -23.0441349, 6, 30},
      {1355818.5, 283.4725336, -23.2264280, 0.988514111, 286.2699672, -17.9580690, 4, 20},
      {1721058.5, 280.3708682, -23.3501661, 0.984895029, 350.1934476, 0.9134222, 4, 15},
      {2086308.0, 287.6781214, -22.5717997, 0.983897735, 196.1273624, -6.0193723, 3, 6},
      {2299161.0, 200.0775721, -8.4872252, 0.995082115, 70.8500295, 24.1453551, 2, 2},
      {2415020.0, 280.4932573, -23.1008567, 0.983269004, 264.8939045, -22.9067911, 0.5, 1},
      {2451545.0, 281.2775697, -23.0324889, 0.983327631, 222.4436003, -10.8979062, 0.5, 1},
      {2460409.25, 17.8919346, 7.5867196, 1.001503347, 17.5664323, 7.8092857, 0.5, 1},
      {2488070.0, 282.0831001, -22.9638719, 0.983351354, 165.8280627, 6.5755420, 0.5, 1},
      {2634167.0, 281.9742976, -22.9159144, 0.983818631, 279.4632548, -18.2311218, 3, 2},
      {2816787.5, 281.0523082, -22.9202934, 0.984708224, 314.7369933, -11.7228955, 5, 2},
  };
  for (const Case& c : cases) {
    const ApparentPlaces p = ApparentPlacesAtTerrestrialTime(c.jdTt);
    ASSERT_EQ(p.status, PlaceStatus::Computed) << c.jdTt;
    auto raError = [](double ra, double degrees, double dec) {
      return std::remainder(ra - degrees * RADIANS_PER_DEGREE, TWO_PI) *
             std::cos(dec * RADIANS_PER_DEGREE) / ARCSEC;
    };
    EXPECT_NEAR(raError(p.sun.rightAscension, c.sunRa, c.sunDec), 0, c.sunWithin) << c.jdTt;
    EXPECT_NEAR(p.sun.declination / ARCSEC, c.sunDec * 3600, c.sunWithin) << c.jdTt;
    EXPECT_NEAR(p.sun.distanceKm, c.sunAu * ASTRONOMICAL_UNIT_KM, 500) << c.jdTt;
    EXPECT_NEAR(raError(p.moon.rightAscension, c.moonRa, c.moonDec), 0, c.moonWithin) << c.jdTt;
    EXPECT_NEAR(p.moon.declination / ARCSEC, c.moonDec * 3600, c.moonWithin) << c.jdTt;
    EXPECT_NEAR(p.moon.distanceKm, 385000, 30000) << c.jdTt;
    // The vector and the angles describe one direction.
    const Vector3& v = p.moon.position;
    EXPECT_NEAR(std::hypot(std::hypot(v.x, v.y), v.z), p.moon.distanceKm, 1e-6) << c.jdTt;
    EXPECT_NEAR(std::asin(v.z / p.moon.distanceKm), p.moon.declination, 1e-12) << c.jdTt;
  }
}

// --- The Besselian elements of NASA's canon -------------------------------------------------

// x, y (Earth radii), d and mu (degrees) at t0 from the Sun's and the Moon's places, as the
// canon defines them: the shadow's axis from the Sun through the Moon, mu its Greenwich hour
// angle at the ephemeris meridian (sidereal time taken at UT = TT).
struct Elements {
  double x, y, d, mu;
};

Elements ElementsAt(double jdTt) {
  const ApparentPlaces p = ApparentPlacesAt(jdTt, jdTt);
  const Vector3 &s = p.sun.position, &m = p.moon.position;
  double gx = s.x - m.x, gy = s.y - m.y, gz = s.z - m.z;
  const double g = std::sqrt(gx * gx + gy * gy + gz * gz);
  gx /= g, gy /= g, gz /= g;
  const double d = std::asin(gz), a = std::atan2(gy, gx);
  const double x = (-std::sin(a) * m.x + std::cos(a) * m.y) / EARTH_EQUATORIAL_RADIUS_KM;
  const double y =
      (-std::sin(d) * std::cos(a) * m.x - std::sin(d) * std::sin(a) * m.y + std::cos(d) * m.z) /
      EARTH_EQUATORIAL_RADIUS_KM;
  return {x, y, d / RADIANS_PER_DEGREE, (p.greenwichApparentSiderealTime - a) / RADIANS_PER_DEGREE};
}

// 67 eclipses from -1969 to 2919: the Moon's place relative to the Sun's to some 2e-4 Earth
// radii (0.7" of the Moon's geocentric place) over the canon's years and 1.5e-4 over 1800 ...
// 2200; the axis' declination to the obliquity models' difference (IAU 2006 here, IAU 1980 in
// the canon: 5" at -1700, 0.1" after 1000); mu to the sidereal-time formulas' difference (75"
// at -1969, 4" after 0, 0.5" over 1900 ... 2100).
TEST(ModernApparentPlaces, ReproduceTheCanonsBesselianElements) {
  const std::vector<CanonEclipse> eclipses = ReadCanonEclipses();
  ASSERT_EQ(eclipses.size(), 67u);
  for (const CanonEclipse& e : eclipses) {
    const Elements ours = ElementsAt(e.jdT0);
    const double year = DecimalYearOfJulianDay(e.jdT0);
    const bool modern = year > 1800 && year < 2200;
    EXPECT_NEAR(ours.x, e.x, modern ? 1.5e-4 : 6e-4) << e.name;
    EXPECT_NEAR(ours.y, e.y, modern ? 1.5e-4 : 3e-4) << e.name;
    EXPECT_NEAR((ours.d - e.d) * 3600, 0, year > 1000 ? 0.3 : 6) << e.name;
    const double muError = std::remainder(ours.mu - e.mu, 360) * 3600;
    EXPECT_NEAR(muError, 0, year > 1900 && year < 2100 ? 0.5 : year > 0 ? 4 : 80) << e.name;
  }
}

// --- The observer, refraction ---------------------------------------------------------------

// Meeus, Astronomical Algorithms, example 11.a: Palomar, 33 21' 22" N, 1706 m.
TEST(ModernObserver, GeocentricCoordinatesOfAKnownPlace) {
  const GeodeticPlace palomar{-116.8625 * RADIANS_PER_DEGREE,
                              (33 + 21 / 60.0 + 22 / 3600.0) * RADIANS_PER_DEGREE, 1706};
  const GeocentricCoordinates g = GeocentricOf(palomar);
  EXPECT_NEAR(g.rhoSinPhi, 0.546861, 2e-6);
  EXPECT_NEAR(g.rhoCosPhi, 0.836339, 2e-6);
  // The poles and the equator at sea level: the semi-axes.
  EXPECT_NEAR(GeocentricOf({0, PI / 2, 0}).rhoSinPhi, 1 - EARTH_FLATTENING, 1e-15);
  EXPECT_NEAR(GeocentricOf({0, 0, 0}).rhoCosPhi, 1, 1e-15);
  // The position turns with the sidereal time about the axis.
  const Vector3 v = ObserverPosition(palomar, 1.0);
  EXPECT_NEAR(std::atan2(v.y, v.x), 1.0 + palomar.longitude, 1e-12);
  EXPECT_NEAR(v.z, g.rhoSinPhi * EARTH_EQUATORIAL_RADIUS_KM, 1e-9);
}

TEST(ModernObserver, TopocentricMoonShowsTheParallax) {
  const ApparentPlaces p = ApparentPlacesAtUniversalTime(2451545.0);
  const GeodeticPlace tokyo{139.745 * RADIANS_PER_DEGREE, 35.654 * RADIANS_PER_DEGREE, 0};
  const TopocentricPlace moon = TopocentricOf(p.moon, tokyo, p.greenwichApparentSiderealTime);
  const TopocentricPlace sun = TopocentricOf(p.sun, tokyo, p.greenwichApparentSiderealTime);
  // Horizontal parallax times the cosine of the topocentric altitude: the Moon is lowered by
  // it, the Sun by 8.8" at most.
  const double parallax = std::asin(EARTH_EQUATORIAL_RADIUS_KM / p.moon.distanceKm);
  const GeodeticPlace geocentre{tokyo.longitude, tokyo.latitude, -EARTH_EQUATORIAL_RADIUS_KM * 1e3};
  const double geocentricAltitude =
      TopocentricOf(p.moon, geocentre, p.greenwichApparentSiderealTime).altitude;
  EXPECT_NEAR(geocentricAltitude - moon.altitude, parallax * std::cos(moon.altitude),
              0.01 * parallax);
  EXPECT_LT(std::fabs(TopocentricOf(p.sun, geocentre, p.greenwichApparentSiderealTime).altitude -
                      sun.altitude),
            9 * ARCSEC);
  EXPECT_NEAR(moon.distanceKm,
              p.moon.distanceKm - EARTH_EQUATORIAL_RADIUS_KM * std::sin(moon.altitude), 60);
}

// The altitude alone, from the observer's fixed numbers, is TopocentricOf's to the last bit, for
// observers at the poles, the equator and high above the ellipsoid, through a day.
TEST(ModernObserver, AltitudeAloneIsTheTopocentricPlacesAltitude) {
  const GeodeticPlace places[] = {{139.745 * RADIANS_PER_DEGREE, 35.654 * RADIANS_PER_DEGREE, 0},
                                  {-70 * RADIANS_PER_DEGREE, -PI / 2, 3000},
                                  {10 * RADIANS_PER_DEGREE, PI / 2, 0},
                                  {-179.9 * RADIANS_PER_DEGREE, 0, 8848}};
  for (const GeodeticPlace& place : places) {
    const FixedObserver observer = FixedObserverAt(place);
    for (double jd = 2451545.0; jd < 2451546.0; jd += 0.0371) {
      const ApparentPlaces p = ApparentPlacesAtUniversalTime(jd);
      for (const BodyPlace& body : {p.sun, p.moon}) {
        const TopocentricPlace full = TopocentricOf(body, place, p.greenwichApparentSiderealTime);
        const TopocentricAltitude alone =
            TopocentricAltitudeOf(body.position, observer, p.greenwichApparentSiderealTime);
        EXPECT_EQ(alone.altitude, full.altitude) << jd;
        EXPECT_EQ(alone.distanceKm, full.distanceKm) << jd;
      }
    }
  }
}

TEST(ModernRefraction, StandardValuesNearAndAboveTheHorizon) {
  const double arcmin = RADIANS_PER_DEGREE / 60;
  EXPECT_NEAR(RefractionRadians(0) / arcmin, 29.0, 0.1);  // a point on the true horizon
  EXPECT_NEAR(RefractionRadians(10 * RADIANS_PER_DEGREE) / arcmin, 5.4, 0.05);
  EXPECT_EQ(RefractionRadians(PI / 2), 0);
  // Bennett's formula from the apparent altitude gives the refraction back within 0.1'.
  for (double degrees : {-0.5, 0.0, 0.5, 2.0, 5.0, 10.0, 30.0, 60.0}) {
    const double apparent = ApparentAltitude(degrees * RADIANS_PER_DEGREE) / RADIANS_PER_DEGREE;
    const double bennett = 1 / std::tan((apparent + 7.31 / (apparent + 4.4)) * RADIANS_PER_DEGREE);
    EXPECT_NEAR(RefractionRadians(degrees * RADIANS_PER_DEGREE) / arcmin, bennett, 0.1) << degrees;
  }
  // Continuous and rising with the true altitude from the nadir to the zenith, where the
  // formula ends and where its value fades out below the horizon too.
  double last = ApparentAltitude(-PI / 2);
  for (double degrees = -89.99; degrees <= 90; degrees += 0.01) {
    const double a = ApparentAltitude(degrees * RADIANS_PER_DEGREE);
    ASSERT_TRUE(std::isfinite(a)) << degrees;
    EXPECT_GT(a, last) << degrees;
    EXPECT_LT(a - last, 0.02 * RADIANS_PER_DEGREE) << degrees;
    last = a;
  }
}

// No ray reaches the observer from a point deep below the horizon: its altitude is the geometric
// one (the Sun at -56.09 degrees stays there); the refraction fades out between -1 and -2
// degrees, half of the value at -1 degree left at -1.5 degrees.
TEST(ModernRefraction, NoneWhereNoLightReachesTheObserver) {
  for (double degrees : {-2.0, -2.5, -10.0, -56.09, -90.0}) {
    EXPECT_EQ(RefractionRadians(degrees * RADIANS_PER_DEGREE), 0) << degrees;
  }
  const double atOneDegree = RefractionRadians(-RADIANS_PER_DEGREE);
  EXPECT_NEAR(atOneDegree / (RADIANS_PER_DEGREE / 60), 38.8, 0.1);
  EXPECT_NEAR(RefractionRadians(-1.5 * RADIANS_PER_DEGREE), atOneDegree / 2, 1e-12);
  // It begins to fade below the horizon: a point at -1 degree is not seen (-0.35 degree).
  EXPECT_NEAR(ApparentAltitude(-RADIANS_PER_DEGREE) / RADIANS_PER_DEGREE, -0.353, 0.001);
}

// --- Far from the theories' years -----------------------------------------------------------

TEST(ModernApparentPlaces, FiniteFarOutsideTheTheoriesAndNoneForNoTime) {
  for (double year : {-600000.0, -9000.0, -2500.0, 3500.0, 9000.0, 600000.0}) {
    const double jd = J2000 + (year - 2000) * 365.25;
    const ApparentPlaces p = ApparentPlacesAtUniversalTime(jd);
    EXPECT_EQ(p.status, PlaceStatus::Extrapolated) << year;
    for (double v : {p.sun.rightAscension, p.sun.declination, p.moon.rightAscension,
                     p.moon.declination, p.greenwichApparentSiderealTime}) {
      EXPECT_TRUE(std::isfinite(v)) << year;
    }
    EXPECT_GT(p.sun.distanceKm, 0.9 * ASTRONOMICAL_UNIT_KM) << year;
    EXPECT_LT(p.sun.distanceKm, 1.1 * ASTRONOMICAL_UNIT_KM) << year;
    EXPECT_GT(p.moon.distanceKm, 340000) << year;
    EXPECT_LT(p.moon.distanceKm, 420000) << year;
  }
  for (double jd : {double(NAN), double(INFINITY), 2e9}) {
    const ApparentPlaces p = ApparentPlacesAtUniversalTime(jd);
    EXPECT_EQ(p.status, PlaceStatus::NoPosition);
    EXPECT_TRUE(std::isnan(p.moon.rightAscension));
  }
}

TEST(ModernSeries, FastSineAgreesWithTheLibrarysSine) {
  for (double x = -2e6; x < 2e6; x += 977.123) {
    EXPECT_NEAR(FastSine(x), std::sin(x), 1e-15 + 4e-17 * std::fabs(x)) << x;
  }
  for (double x = -7; x < 7; x += 0.001) EXPECT_NEAR(FastSine(x), std::sin(x), 3e-16) << x;
}

// The series summed four terms at a time, in vectors of two lanes and (where the processor has
// them) of four, are the term-by-term sums to the last bit, the full and the coarse ones, inside
// the theories' years, far outside them and where the powers are held.
TEST(ModernSeries, SumsFourAtOnceAreTheTermByTermSums) {
  const auto same = [](const EclipticPlace& a, const EclipticPlace& b) {
    return a.longitude == b.longitude && a.latitude == b.latitude && a.distanceKm == b.distanceKm;
  };
  std::vector<SeriesSums> fast{SeriesSums::TwoLanes};
  if (FourLanesAvailable()) fast.push_back(SeriesSums::FourLanes);
  for (double t = -300; t < 300; t += 0.7316) {
    const SeriesPlaces reference = SeriesPlacesSummed(t, SeriesSums::TermByTerm);
    for (SeriesSums sums : fast) {
      const SeriesPlaces p = SeriesPlacesSummed(t, sums);
      EXPECT_TRUE(same(p.earth, reference.earth)) << t;
      EXPECT_TRUE(same(p.moon, reference.moon)) << t;
      EXPECT_TRUE(same(p.coarseEarth, reference.coarseEarth)) << t;
      EXPECT_TRUE(same(p.coarseMoon, reference.coarseMoon)) << t;
    }
    EXPECT_TRUE(same(GeocentricMoon(t), reference.moon)) << t;
    const Nutation n = NutationAt(t), byTerm = NutationTermByTerm(t);
    EXPECT_TRUE(n.longitude == byTerm.longitude && n.obliquity == byTerm.obliquity) << t;
  }
}

}  // namespace
}  // namespace mirato::modern

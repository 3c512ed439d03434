#include "ephemeris/modern/EarthOrientation.h"

#include <array>
#include <cmath>
#include <cstring>

#include "ephemeris/modern/ModernConstants.h"
#include "ephemeris/modern/SeriesLanes.h"
#include "ephemeris/modern/SeriesTerms.h"

namespace mirato::modern {
namespace {

// The IAU 2000B luni-solar nutation series (McCarthy & Luzum 2003, table of 77 terms):
// multipliers of l, l', F, D, Omega; longitude sin, t sin, cos; obliquity cos, t cos, sin, in
// units of 0.1 microarcsecond.
struct NutationTerm {
  int multipliers[5];
  int longitudeSine, longitudeSineRate, longitudeCosine;
  int obliquityCosine, obliquityCosineRate, obliquitySine;
};

// clang-format off
constexpr NutationTerm NUTATION_TERMS[] = {
    //  l   l'  F   D   Om   psi sin     t sin    cos     eps cos   t cos    sin      #
    {{ 0,  0,  0,  0,  1}, -172064161, -174666,  33386,  92052331,   9086,  15377},  //  1
    {{ 0,  0,  2, -2,  2},  -13170906,   -1675, -13696,   5730336,  -3015,  -4587},  //  2
    {{ 0,  0,  2,  0,  2},   -2276413,    -234,   2796,    978459,   -485,   1374},  //  3
    {{ 0,  0,  0,  0,  2},    2074554,     207,   -698,   -897492,    470,   -291},  //  4
    {{ 0,  1,  0,  0,  0},    1475877,   -3633,  11817,     73871,   -184,  -1924},  //  5
    {{ 0,  1,  2, -2,  2},    -516821,    1226,   -524,    224386,   -677,   -174},  //  6
    {{ 1,  0,  0,  0,  0},     711159,      73,   -872,     -6750,      0,    358},  //  7
    {{ 0,  0,  2,  0,  1},    -387298,    -367,    380,    200728,     18,    318},  //  8
    {{ 1,  0,  2,  0,  2},    -301461,     -36,    816,    129025,    -63,    367},  //  9
    {{ 0, -1,  2, -2,  2},     215829,    -494,    111,    -95929,    299,    132},  // 10
    {{ 0,  0,  2, -2,  1},     128227,     137,    181,    -68982,     -9,     39},  // 11
    {{-1,  0,  2,  0,  2},     123457,      11,     19,    -53311,     32,     -4},  // 12
    {{-1,  0,  0,  2,  0},     156994,      10,   -168,     -1235,      0,     82},  // 13
    {{ 1,  0,  0,  0,  1},      63110,      63,     27,    -33228,      0,     -9},  // 14
    {{-1,  0,  0,  0,  1},     -57976,     -63,   -189,     31429,      0,    -75},  // 15
    {{-1,  0,  2,  2,  2},     -59641,     -11,    149,     25543,    -11,     66},  // 16
    {{ 1,  0,  2,  0,  1},     -51613,     -42,    129,     26366,      0,     78},  // 17
    {{-2,  0,  2,  0,  1},      45893,      50,     31,    -24236,    -10,     20},  // 18
    {{ 0,  0,  0,  2,  0},      63384,      11,   -150,     -1220,      0,     29},  // 19
    {{ 0,  0,  2,  2,  2},     -38571,      -1,    158,     16452,    -11,     68},  // 20
    {{ 0, -2,  2, -2,  2},      32481,       0,      0,    -13870,      0,      0},  // 21
    {{-2,  0,  0,  2,  0},     -47722,       0,    -18,       477,      0,    -25},  // 22
    {{ 2,  0,  2,  0,  2},     -31046,      -1,    131,     13238,    -11,     59},  // 23
    {{ 1,  0,  2, -2,  2},      28593,       0,     -1,    -12338,     10,     -3},  // 24
    {{-1,  0,  2,  0,  1},      20441,      21,     10,    -10758,      0,     -3},  // 25
    {{ 2,  0,  0,  0,  0},      29243,       0,    -74,      -609,      0,     13},  // 26
    {{ 0,  0,  2,  0,  0},      25887,       0,    -66,      -550,      0,     11},  // 27
    {{ 0,  1,  0,  0,  1},     -14053,     -25,     79,      8551,     -2,    -45},  // 28
    {{-1,  0,  0,  2,  1},      15164,      10,     11,     -8001,      0,     -1},  // 29
    {{ 0,  2,  2, -2,  2},     -15794,      72,    -16,      6850,    -42,     -5},  // 30
    {{ 0,  0, -2,  2,  0},      21783,       0,     13,      -167,      0,     13},  // 31
    {{ 1,  0,  0, -2,  1},     -12873,     -10,    -37,      6953,      0,    -14},  // 32
    {{ 0, -1,  0,  0,  1},     -12654,      11,     63,      6415,      0,     26},  // 33
    {{-1,  0,  2,  2,  1},     -10204,       0,     25,      5222,      0,     15},  // 34
    {{ 0,  2,  0,  0,  0},      16707,     -85,    -10,       168,     -1,     10},  // 35
    {{ 1,  0,  2,  2,  2},      -7691,       0,     44,      3268,      0,     19},  // 36
    {{-2,  0,  2,  0,  0},     -11024,       0,    -14,       104,      0,      2},  // 37
    {{ 0,  1,  2,  0,  2},       7566,     -21,    -11,     -3250,      0,     -5},  // 38
    {{ 0,  0,  2,  2,  1},      -6637,     -11,     25,      3353,      0,     14},  // 39
    {{ 0, -1,  2,  0,  2},      -7141,      21,      8,      3070,      0,      4},  // 40
    {{ 0,  0,  0,  2,  1},      -6302,     -11,      2,      3272,      0,      4},  // 41
    {{ 1,  0,  2, -2,  1},       5800,      10,      2,     -3045,      0,     -1},  // 42
    {{ 2,  0,  2, -2,  2},       6443,       0,     -7,     -2768,      0,     -4},  // 43
    {{-2,  0,  0,  2,  1},      -5774,     -11,    -15,      3041,      0,     -5},  // 44
    {{ 2,  0,  2,  0,  1},      -5350,       0,     21,      2695,      0,     12},  // 45
    {{ 0, -1,  2, -2,  1},      -4752,     -11,     -3,      2719,      0,     -3},  // 46
    {{ 0,  0,  0, -2,  1},      -4940,     -11,    -21,      2720,      0,     -9},  // 47
    {{-1, -1,  0,  2,  0},       7350,       0,     -8,       -51,      0,      4},  // 48
    {{ 2,  0,  0, -2,  1},       4065,       0,      6,     -2206,      0,      1},  // 49
    {{ 1,  0,  0,  2,  0},       6579,       0,    -24,      -199,      0,      2},  // 50
    {{ 0,  1,  2, -2,  1},       3579,       0,      5,     -1900,      0,      1},  // 51
    {{ 1, -1,  0,  0,  0},       4725,       0,     -6,       -41,      0,      3},  // 52
    {{-2,  0,  2,  0,  2},      -3075,       0,     -2,      1313,      0,     -1},  // 53
    {{ 3,  0,  2,  0,  2},      -2904,       0,     15,      1233,      0,      7},  // 54
    {{ 0, -1,  0,  2,  0},       4348,       0,    -10,       -81,      0,      2},  // 55
    {{ 1, -1,  2,  0,  2},      -2878,       0,      8,      1232,      0,      4},  // 56
    {{ 0,  0,  0,  1,  0},      -4230,       0,      5,       -20,      0,     -2},  // 57
    {{-1, -1,  2,  2,  2},      -2819,       0,      7,      1207,      0,      3},  // 58
    {{-1,  0,  2,  0,  0},      -4056,       0,      5,        40,      0,     -2},  // 59
    {{ 0, -1,  2,  2,  2},      -2647,       0,     11,      1129,      0,      5},  // 60
    {{-2,  0,  0,  0,  1},      -2294,       0,    -10,      1266,      0,     -4},  // 61
    {{ 1,  1,  2,  0,  2},       2481,       0,     -7,     -1062,      0,     -3},  // 62
    {{ 2,  0,  0,  0,  1},       2179,       0,     -2,     -1129,      0,     -2},  // 63
    {{-1,  1,  0,  1,  0},       3276,       0,      1,        -9,      0,      0},  // 64
    {{ 1,  1,  0,  0,  0},      -3389,       0,      5,        35,      0,     -2},  // 65
    {{ 1,  0,  2,  0,  0},       3339,       0,    -13,      -107,      0,      1},  // 66
    {{-1,  0,  2, -2,  1},      -1987,       0,     -6,      1073,      0,     -2},  // 67
    {{ 1,  0,  0,  0,  2},      -1981,       0,      0,       854,      0,      0},  // 68
    {{-1,  0,  0,  1,  0},       4026,       0,   -353,      -553,      0,   -139},  // 69
    {{ 0,  0,  2,  1,  2},       1660,       0,     -5,      -710,      0,     -2},  // 70
    {{-1,  0,  2,  4,  2},      -1521,       0,      9,       647,      0,      4},  // 71
    {{-1,  1,  0,  1,  1},       1314,       0,      0,      -700,      0,      0},  // 72
    {{ 0, -2,  2, -2,  1},      -1283,       0,      0,       672,      0,      0},  // 73
    {{ 1,  0,  2,  2,  1},      -1331,       0,      8,       663,      0,      4},  // 74
    {{-2,  0,  2,  2,  2},       1383,       0,     -2,      -594,      0,     -2},  // 75
    {{-1,  0,  0,  0,  2},       1405,       0,      4,      -610,      0,      2},  // 76
    {{ 1,  1,  2, -2,  2},       1290,       0,      0,      -556,      0,      0},  // 77
};
// clang-format on

constexpr double TENTH_MICROARCSECOND = RADIANS_PER_ARCSECOND * 1e-7;
// The planetary nutation as fixed offsets (IAU 2000B): -0.135 mas and +0.388 mas.
constexpr double PLANETARY_LONGITUDE = -0.135e-3 * RADIANS_PER_ARCSECOND;
constexpr double PLANETARY_OBLIQUITY = 0.388e-3 * RADIANS_PER_ARCSECOND;

double ArcsecondPolynomial(const double (&c)[5], double t) {
  return (c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * c[4])))) * RADIANS_PER_ARCSECOND;
}

double Reduced(double angle) {
  const double r = std::fmod(angle, TWO_PI);
  return r < 0 ? r + TWO_PI : r;
}

}  // namespace

double MeanObliquity(double t) {
  return (84381.406 +
          t * (-46.836769 +
               t * (-0.0001831 + t * (0.00200340 + t * (-0.000000576 + t * -0.0000000434))))) *
         RADIANS_PER_ARCSECOND;
}

double GeneralPrecessionInLongitude(double t) {
  return t *
         (5028.796195 +
          t * (1.1054348 + t * (0.00007964 + t * (-0.000023857 + t * -0.0000000383)))) *
         RADIANS_PER_ARCSECOND;
}

namespace {

// The Delaunay arguments l, l', F, D, Omega (Simon et al. 1994) at t, radians.
struct DelaunayArguments {
  double of[5];
};
DelaunayArguments DelaunayArgumentsAt(double t) {
  // Arcseconds.
  constexpr double ARGUMENTS[5][5] = {
      {485868.249036, 1717915923.2178, 31.8792, 0.051635, -0.00024470},
      {1287104.79305, 129596581.0481, -0.5532, 0.000136, -0.00001149},
      {335779.526232, 1739527262.8478, -12.7512, -0.001037, 0.00000417},
      {1072260.70369, 1602961601.2090, -6.3706, 0.006593, -0.00003169},
      {450160.398036, -6962890.5431, 7.4722, 0.007702, -0.00005939},
  };
  DelaunayArguments arguments;
  for (int i = 0; i < 5; ++i) arguments.of[i] = Reduced(ArcsecondPolynomial(ARGUMENTS[i], t));
  return arguments;
}

constexpr int NUTATION_TERM_COUNT = sizeof NUTATION_TERMS / sizeof NUTATION_TERMS[0];

// The sines and cosines of the first `count` terms' arguments.
struct TermSines {
  double sine[NUTATION_TERM_COUNT + 1], cosine[NUTATION_TERM_COUNT + 1];
};

// One term at a time: the reference.
void SinesTermByTerm(const DelaunayArguments& arguments, int count, TermSines& sines) {
  for (int i = 0; i < count; ++i) {
    double argument = 0;
    for (int k = 0; k < 5; ++k) argument += NUTATION_TERMS[i].multipliers[k] * arguments.of[k];
    sines.sine[i] = FastSine(argument);
    sines.cosine[i] = FastCosine(argument);
  }
}

// Two terms at a time, the same operations lane by lane (SeriesLanes.h): the same bits.
void SinesTwoAtOnce(const DelaunayArguments& arguments, int count, TermSines& sines) {
  // The multipliers column by column, a zero term after the last.
  static constexpr auto MULTIPLIERS = [] {
    struct {
      double of[5][NUTATION_TERM_COUNT + 1];
    } columns{};
    for (int i = 0; i < NUTATION_TERM_COUNT; ++i) {
      for (int k = 0; k < 5; ++k) columns.of[k][i] = NUTATION_TERMS[i].multipliers[k];
    }
    return columns;
  }();
  constexpr double HALF_PI = 1.5707963267948966192;
  for (int i = 0; i < count; i += 2) {
    TwoLanes argument{};
    for (int k = 0; k < 5; ++k)
      argument += LanesFrom<TwoLanes>(&MULTIPLIERS.of[k][i]) * arguments.of[k];
    const TwoLanes sine = SineOf(argument), cosine = SineOf(argument + HALF_PI);
    std::memcpy(&sines.sine[i], &sine, sizeof sine);
    std::memcpy(&sines.cosine[i], &cosine, sizeof cosine);
  }
}

// The nutation from the series' first `count` terms.
template <void (*SINES)(const DelaunayArguments&, int, TermSines&)>
Nutation NutationOfTerms(double t, int count) {
  const DelaunayArguments arguments = DelaunayArgumentsAt(t);
  TermSines sines;
  SINES(arguments, count, sines);
  // The coefficients as doubles, once (the same numbers: each converted exactly).
  static constexpr auto COEFFICIENTS = [] {
    struct {
      double longitudeSine, longitudeSineRate, longitudeCosine;
      double obliquityCosine, obliquityCosineRate, obliquitySine;
    } terms[NUTATION_TERM_COUNT]{};
    for (int i = 0; i < NUTATION_TERM_COUNT; ++i) {
      const NutationTerm& term = NUTATION_TERMS[i];
      terms[i] = {double(term.longitudeSine),       double(term.longitudeSineRate),
                  double(term.longitudeCosine),     double(term.obliquityCosine),
                  double(term.obliquityCosineRate), double(term.obliquitySine)};
    }
    return std::to_array(terms);
  }();
  double longitude = 0, obliquity = 0;
  for (int i = count - 1; i >= 0; --i) {  // smallest terms first
    const auto& term = COEFFICIENTS[i];
    const double s = sines.sine[i], c = sines.cosine[i];
    longitude += (term.longitudeSine + term.longitudeSineRate * t) * s + term.longitudeCosine * c;
    obliquity += (term.obliquityCosine + term.obliquityCosineRate * t) * c + term.obliquitySine * s;
  }
  return {longitude * TENTH_MICROARCSECOND + PLANETARY_LONGITUDE,
          obliquity * TENTH_MICROARCSECOND + PLANETARY_OBLIQUITY, arguments.of[4]};
}

}  // namespace

Nutation NutationAt(double t) { return NutationOfTerms<SinesTwoAtOnce>(t, NUTATION_TERM_COUNT); }

Nutation NutationTermByTerm(double t) {
  return NutationOfTerms<SinesTermByTerm>(t, NUTATION_TERM_COUNT);
}

// The four largest terms (Omega, 2F - 2D + 2 Omega, 2F + 2 Omega, 2 Omega): within 0.6" of the
// series in longitude, 0.3" in obliquity.
Nutation CoarseNutationAt(double t) { return NutationOfTerms<SinesTwoAtOnce>(t, 4); }

double EarthRotationAngle(double jdUt) {
  // 2 pi (0.7790572732640 + 1.00273781191135448 d), the whole days of d taken out first so
  // that the fraction keeps its precision.
  const double d = jdUt - J2000;
  const double fraction = d - std::floor(d);
  return Reduced(TWO_PI * (fraction + 0.7790572732640 + 0.00273781191135448 * d));
}

double GreenwichApparentSiderealTime(double jdUt, double t, const Nutation& nutation,
                                     double meanObliquity) {
  constexpr double PRECESSION_IN_RIGHT_ASCENSION[5] = {0.014506, 4612.156534, 1.3915817,
                                                       -0.00000044, -0.000029956};
  const double polynomial = ArcsecondPolynomial(PRECESSION_IN_RIGHT_ASCENSION, t) -
                            0.0000000368 * RADIANS_PER_ARCSECOND * t * t * t * t * t;
  const double complementary =
      (0.00264096 * std::sin(nutation.node) + 0.00006352 * std::sin(2 * nutation.node)) *
      RADIANS_PER_ARCSECOND;
  const double equationOfEquinoxes = nutation.longitude * std::cos(meanObliquity) + complementary;
  return Reduced(EarthRotationAngle(jdUt) + polynomial + equationOfEquinoxes);
}

}  // namespace mirato::modern

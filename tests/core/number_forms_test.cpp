// The forms in which numbers are printed, and the reading of the user's numbers.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/NumberForms.h"
#include "platform/ReadNumber.h"

namespace mirato {
namespace {

struct FormCase {
  double value;
  const char* item;
  const char* signedText;
  const char* plain;
};

TEST(NumberForms, TableOfForms) {
  const FormCase cases[] = {
      {0.85, " .85 ", " .85", ".85"},
      {-0.5, "-.5 ", "-.5", "-.5"},
      {1582, " 1582 ", " 1582", "1582"},
      {-500, "-500 ", "-500", "-500"},
      {0, " 0 ", " 0", "0"},
      {-0.0, " 0 ", " 0", "0"},
      {14.7, " 14.7 ", " 14.7", "14.7"},
      {2001, " 2001 ", " 2001", "2001"},
      {100.5, " 100.5 ", " 100.5", "100.5"},
      {0.05, " .05 ", " .05", ".05"},
  };
  for (const FormCase& c : cases) {
    EXPECT_EQ(NumberItem(c.value), c.item) << c.value;
    EXPECT_EQ(SignedText(c.value), c.signedText) << c.value;
    EXPECT_EQ(PlainText(c.value), c.plain) << c.value;
  }
}

// The modern model's fixed forms: no minus sign before a zero; the short one without trailing
// zeros or point.
TEST(NumberForms, FixedForms) {
  struct Case {
    double value;
    int decimals;
    const char* fixed;
    const char* fixedShort;
  };
  const Case cases[] = {
      {139.745, 4, "139.7450", "139.745"},
      {35, 4, "35.0000", "35"},
      {-0.00001, 4, "0.0000", "0"},
      {-1.5, 1, "-1.5", "-1.5"},
      {0.10004, 4, "0.1000", "0.1"},
      {197.44, 0, "197", "197"},
      {-0.4, 0, "0", "0"},
      {2460409.2623, 6, "2460409.262300", "2460409.2623"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FixedText(c.value, c.decimals), c.fixed) << c.value;
    EXPECT_EQ(ShortFixedText(c.value, c.decimals), c.fixedShort) << c.value;
  }
}

TEST(NumberForms, DoublesRoundToFifteenSignificantDigits) {
  EXPECT_EQ(NumberItem(0.1 + 0.2), " .3 ");  // 0.30000000000000004
  EXPECT_EQ(NumberItem(1.0 / 3.0), " .333333333333333 ");
  EXPECT_EQ(NumberItem(123456789.123456789), " 123456789.123457 ");
  EXPECT_EQ(NumberItem(23.999999999999996), " 24 ");
  EXPECT_EQ(NumberItem(floor(0.947 * 100) / 100), " .94 ");
}

TEST(NumberForms, SinglesRoundToSevenSignificantDigits) {
  EXPECT_EQ(NumberItem(0.1f), " .1 ");
  EXPECT_EQ(NumberItem(18.0f), " 18 ");
  EXPECT_EQ(NumberItem(139.745f), " 139.745 ");
  EXPECT_EQ(SignedText(-12.5f), "-12.5");
  EXPECT_EQ(NumberItem(1.0f / 3.0f), " .3333333 ");
}

// Whole numbers take a short way to their digits; every one near the powers of ten, where the
// digits run out, and the small ones the lists print, as the library rounds them.
TEST(NumberForms, WholeNumbersAsTheLibraryRoundsThem) {
  for (const int digits : {1, 2, 7, 15, 17}) {
    std::vector<double> values;
    for (int i = -2000; i <= 2000; ++i) values.push_back(i);
    for (double power = 1; power < 1e18; power *= 10) {
      for (const double near : {-2.0, -1.0, 0.0, 1.0, 2.0}) {
        values.push_back(power + near);
        values.push_back(-(power + near));
        values.push_back(std::nextafter(power + near, 0.0));
      }
    }
    for (const double value : values) {
      EXPECT_EQ(NumberDigits(value, digits), RoundedNumberDigits(value, digits))
          << value << " to " << digits;
    }
  }
}

TEST(NumberForms, HugeAndTinyNumbersTakeTheExponentForm) {
  EXPECT_EQ(NumberDigits(1e20, 15), "1E+20");
  EXPECT_EQ(NumberDigits(2.5e-20, 15), "2.5E-20");
  EXPECT_EQ(NumberDigits(123456789012345.0, 15), "123456789012345");
}

struct ReadCase {
  const char* text;
  double value;
};

TEST(ReadNumber, ReadsTheLongestNumberPrefix) {
  const ReadCase cases[] = {
      {"12abc", 12},
      {"  139.745", 139.745},
      {"abc", 0},
      {"", 0},
      {"-180", -180},
      {"1 2", 12},
      {"1\t2\n3", 123},
      {"1.5.5", 1.5},
      {"2e3", 2000},
      {"2D3", 2000},
      {"2e", 2},
      {"2e+", 2},
      {"+35.654", 35.654},
      {".5", 0.5},
      {"-", 0},
      {"0.0", 0},
      {"1e999", HUGE_VAL},
      {"1e-999", 0},
  };
  for (const ReadCase& c : cases) EXPECT_EQ(ReadNumber(c.text), c.value) << c.text;
}

// Beyond the range of double a number reads as an infinity, below half the smallest subnormal
// as 0, whatever signs its exponent and mantissa show: the value's magnitude decides.
TEST(ReadNumber, OverflowAndUnderflowByTheValuesMagnitude) {
  const double denormMin = std::numeric_limits<double>::denorm_min();
  const std::string tinyWithoutExponent = "0." + std::string(330, '0') + "1";        // 1e-331
  const std::string hugeWithNegativeExponent = "1" + std::string(400, '0') + "e-5";  // 1e395
  const std::string maxWithoutExponent = "179769313486231570" + std::string(291, '0');
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {tinyWithoutExponent, 0},
      {"-" + tinyWithoutExponent, -0.0},
      {tinyWithoutExponent + "e+10", 1e-321},  // an exponent with a plus, still subnormal
      {tinyWithoutExponent + "e+330", 0.1},
      {hugeWithNegativeExponent, HUGE_VAL},
      {"-" + hugeWithNegativeExponent, -HUGE_VAL},
      {"1" + std::string(400, '0') + "e-395", 1e5},
      {"0.0001e309", 1e305},
      {maxWithoutExponent, DBL_MAX},
      {"1.7976931348623157e308", DBL_MAX},
      {"1.7976931348623158e308", DBL_MAX},  // below the half step to the next power of two
      {"1.7976931348623159e308", HUGE_VAL},
      {"-1.8e308", -HUGE_VAL},
      {"4.9406564584124654e-324", denormMin},
      {"2.4703282292062328e-324", denormMin},  // just above half the smallest subnormal
      {"2.4703282292062327e-324", 0},          // just below it
      {"-2e-324", -0.0},
      {"1e-310", 1e-310},
      {"1e99999999999999999999999", HUGE_VAL},
      {"1e-99999999999999999999999", 0},
      {"0e99999999999999999999999", 0},
  };
  for (const auto& c : cases) {
    const double read = ReadNumber(c.text);
    EXPECT_EQ(read, c.value) << c.text;
    EXPECT_EQ(std::signbit(read), std::signbit(c.value)) << c.text;
  }
  EXPECT_EQ(StrictNumber(tinyWithoutExponent), 0);
  EXPECT_FALSE(StrictNumber(hugeWithNegativeExponent).has_value()) << "not finite";
  EXPECT_EQ(StrictNumber("1.7976931348623157e308"), DBL_MAX);
}

TEST(ReadNumber, SinglePrecisionValue) {
  EXPECT_EQ(ReadNumberSingle("180.000001"), 180.0f);
  EXPECT_EQ(ReadNumberSingle("139.745"), 139.745f);
  EXPECT_TRUE(std::isinf(ReadNumberSingle("1e300")));
}

TEST(StrictNumber, WholeTextMustBeOneNumber) {
  EXPECT_EQ(StrictNumber(" 2012 "), 2012);
  EXPECT_EQ(StrictNumber("-500"), -500);
  EXPECT_EQ(StrictNumber("+1.5e3"), 1500);
  EXPECT_EQ(StrictNumber(".5"), 0.5);
  EXPECT_EQ(StrictNumber("5."), 5);
  for (const char* bad : {"", " ", "abc", "12abc", "1 2", "1e", "--1", "1.2.3", "1e999", "."}) {
    EXPECT_FALSE(StrictNumber(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace mirato

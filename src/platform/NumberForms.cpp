#include "platform/NumberForms.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace mirato {

namespace {

std::string Form(double value, int significantDigits, bool trailingBlank) {
  std::string text = value < 0 ? "-" : " ";
  text += NumberDigits(value, significantDigits);
  if (trailingBlank) text += ' ';
  return text;
}

}  // namespace

std::string NumberDigits(double value, int significantDigits) {
  // A whole number of no more digits than the significant ones is its own digits, the most
  // printed (the lists' dates and times); the library's rounding gives the same.
  const double magnitude = std::fabs(value);
  double wholeLimit = 1;
  for (int i = 0; i < significantDigits && i < 15; ++i) wholeLimit *= 10;
  if (magnitude > 0 && magnitude < wholeLimit && magnitude == std::floor(magnitude)) {
    return std::to_string(static_cast<long long>(magnitude));
  }
  return RoundedNumberDigits(value, significantDigits);
}

std::string RoundedNumberDigits(double value, int significantDigits) {
  const double magnitude = std::fabs(value);
  if (magnitude == 0 || !std::isfinite(magnitude)) return magnitude == 0 ? "0" : "Inf";

  // Rounded to the significant digits by the C library: "d.ddddde+XX".
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, magnitude);
  std::string mantissa;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p != '.') mantissa += *p;
  }
  const int exponent = std::atoi(p + 1);
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

  // Beyond the fixed range (the program prints no such number) the exponent form "1.5E+20".
  if (exponent >= significantDigits || exponent < -significantDigits) {
    std::string text = mantissa.substr(0, 1);
    if (mantissa.size() > 1) text += "." + mantissa.substr(1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + tail;
  }
  if (exponent < 0)
    return "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
  const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
  if (mantissa.size() <= integerDigits)
    return mantissa + std::string(integerDigits - mantissa.size(), '0');
  return mantissa.substr(0, integerDigits) + "." + mantissa.substr(integerDigits);
}

std::string NumberItem(double value) { return Form(value, 15, true); }
std::string NumberItem(float value) { return Form(value, 7, true); }
std::string SignedText(double value) { return Form(value, 15, false); }
std::string SignedText(float value) { return Form(value, 7, false); }

std::string PlainText(double value) { return (value < 0 ? "-" : "") + NumberDigits(value, 15); }

std::string FixedText(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string s = text;
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

std::string ShortFixedText(double value, int decimals) {
  std::string s = FixedText(value, decimals);
  if (s.find('.') == std::string::npos) return s;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

}  // namespace mirato

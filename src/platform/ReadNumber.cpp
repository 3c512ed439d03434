#include "platform/ReadNumber.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

namespace mirato {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsExponentMark(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }
bool IsInnerBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Locale-independent conversion of "[+-]digits[.digits][e[+-]digits]"; out of range gives an
// infinity (or 0 for an underflow).
double Convert(std::string cleaned) {
  bool negative = false;
  if (!cleaned.empty() && (cleaned[0] == '+' || cleaned[0] == '-')) {
    negative = cleaned[0] == '-';
    cleaned.erase(0, 1);
  }
  if (cleaned.empty()) return 0;
  double value = 0;
  const auto [end, error] = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    const std::size_t e = cleaned.find('e');
    const bool tiny = e != std::string::npos && cleaned.find('-', e) != std::string::npos;
    value = tiny ? 0.0 : HUGE_VAL;
  }
  return negative ? -value : value;
}

struct ScannedNumber {
  std::string cleaned;  // the accepted characters in C syntax, without an exponent mark lacking digits
  bool digits = false;  // the mantissa has a digit
  bool exponentWithoutDigits = false;
  std::size_t end = 0;  // where the number ended
};

// Scans a number from the start of a text: optional sign, digits with at most one decimal point,
// optional exponent mark E or D with optional sign and digits. With innerBlanks, blanks, tabs and
// line feeds are skipped before and inside the number.
ScannedNumber ScanNumber(std::string_view text, bool innerBlanks) {
  ScannedNumber number;
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (innerBlanks && i < text.size() && IsInnerBlank(text[i])) ++i;
  };
  const auto sign = [&](std::string& into) {
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) into += text[i++];
  };
  skipBlanks();
  sign(number.cleaned);
  bool point = false;
  for (skipBlanks(); i < text.size(); skipBlanks()) {
    const char c = text[i];
    if (IsDigit(c)) number.digits = true;
    else if (c == '.' && !point) point = true;
    else break;
    number.cleaned += c;
    ++i;
  }
  if (number.digits && i < text.size() && IsExponentMark(text[i])) {
    std::string exponent = "e";
    ++i;
    skipBlanks();
    sign(exponent);
    bool exponentDigits = false;
    for (skipBlanks(); i < text.size() && IsDigit(text[i]); skipBlanks()) {
      exponent += text[i++];
      exponentDigits = true;
    }
    if (exponentDigits) number.cleaned += exponent;
    number.exponentWithoutDigits = !exponentDigits;
  }
  number.end = i;
  return number;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

double ReadNumber(std::string_view text) {
  const ScannedNumber number = ScanNumber(text, true);
  return number.digits ? Convert(number.cleaned) : 0;
}

float ReadNumberSingle(std::string_view text) {
  const double value = ReadNumber(text);
  if (value > FLT_MAX) return HUGE_VALF;
  if (value < -FLT_MAX) return -HUGE_VALF;
  return static_cast<float>(value);
}

std::optional<double> StrictNumber(std::string_view text) {
  text = TrimBlanks(text);
  const ScannedNumber number = ScanNumber(text, false);
  if (!number.digits || number.exponentWithoutDigits || number.end != text.size()) return std::nullopt;
  const double value = Convert(number.cleaned);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace mirato

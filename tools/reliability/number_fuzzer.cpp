// A libFuzzer harness for the number readers (built with clang, MIRATO_FUZZ=ON): every input is
// read by ReadNumber, ReadNumberSingle and StrictNumber, and each result is compared with the
// reading of the same text by a plain model of the rules and the C library's strtod.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ReadNumber.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsExponentMark(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

// The longest number at the start of text: [+-] digits with at most one point (a digit at
// least), then [eEdD][+-]digits if digits follow the mark; in C syntax, and how long it is.
struct Prefix {
  std::string number;  // empty without a digit
  std::size_t length = 0;
};

Prefix LongestNumber(std::string_view text) {
  std::size_t i = 0;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool digit = false, point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) digit = true;
    else if (text[i] == '.' && !point) point = true;
    else break;
    number += text[i];
  }
  if (!digit) return {};
  std::size_t j = i;
  if (j < text.size() && IsExponentMark(text[j])) {
    std::string exponent = "e";
    ++j;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    const std::size_t digitsFrom = j;
    while (j < text.size() && IsDigit(text[j])) exponent += text[j++];
    if (j > digitsFrom) {
      number += exponent;
      i = j;
    }
  }
  return {number, i};
}

double Strtod(const std::string& number) { return std::strtod(number.c_str(), nullptr); }

bool Same(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

void Fail(const char* what) {
  std::fprintf(stderr, "number reader differs from the model: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // Lenient: blanks, tabs and line ends are skipped before and inside the number; until the
  // number ends they can as well be taken out first.
  std::string withoutBlanks;
  for (const char c : text) {
    if (!IsBlank(c)) withoutBlanks += c;
  }
  const Prefix lenient = LongestNumber(withoutBlanks);
  const double expected = lenient.number.empty() ? 0.0 : Strtod(lenient.number);
  const double read = mirato::ReadNumber(text);
  if (!Same(read, expected)) Fail("ReadNumber");

  const float single = mirato::ReadNumberSingle(text);
  if (std::isinf(single) != (std::fabs(read) > FLT_MAX)) Fail("ReadNumberSingle");
  if (!std::isinf(single) && single != static_cast<float>(read)) Fail("ReadNumberSingle");

  // Strict: apart from surrounding spaces the whole text is one finite number.
  const std::string_view trimmed = mirato::TrimBlanks(text);
  const Prefix strict = LongestNumber(trimmed);
  std::optional<double> strictExpected;
  if (!strict.number.empty() && strict.length == trimmed.size()) {
    const double value = Strtod(strict.number);
    if (std::isfinite(value)) strictExpected = value;
  }
  const std::optional<double> strictRead = mirato::StrictNumber(text);
  if (strictRead.has_value() != strictExpected.has_value() ||
      (strictRead && !Same(*strictRead, *strictExpected))) {
    Fail("StrictNumber");
  }
  return 0;
}

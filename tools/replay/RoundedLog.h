#pragma once
// The replay log with its numbers rounded to a number of significant digits, the form in which
// the golden logs of the scenarios are kept: a change below the ninth digit (rounding at the
// 1e-15 level) is not a change of what the program draws.
#include <string>
#include <string_view>

namespace mirato {

inline constexpr int GOLDEN_LOG_DIGITS = 9;

// The log line with every JSON number outside a string rounded to `digits` significant digits
// and written in the shortest form that reads back as the rounded value. Everything else
// (strings, keys, punctuation) is kept byte for byte.
std::string RoundedLogLine(std::string_view line, int digits);

}  // namespace mirato

#pragma once
// Reading numbers from the user's text.
#include <optional>
#include <string_view>

namespace mirato {

// Lenient reading: skips leading blanks, then reads the longest prefix that forms a number
// (optional sign, digits, at most one decimal point, optional exponent E or D with optional sign
// and digits), skipping blanks, tabs and line feeds inside it; the first other character ends
// it. No digits give 0. "12abc" reads as 12.
double ReadNumber(std::string_view text);
// The same, rounded to single precision (a value beyond its range becomes an infinity).
float ReadNumberSingle(std::string_view text);

// Strict reading: apart from surrounding blanks the whole text must be one finite number;
// otherwise there is no value (the type-mismatch failure).
std::optional<double> StrictNumber(std::string_view text);

// The text without leading and trailing blanks (spaces).
std::string_view TrimBlanks(std::string_view text);

}  // namespace mirato

#pragma once
// The forms in which the program prints numbers. The digits of a number are its decimal form
// rounded to 15 significant digits (7 for a single-precision number), without trailing zeros
// after the decimal point, without a trailing decimal point, and without a 0 in front of the
// decimal point when the magnitude is below 1: 0.85 -> ".85".
#include <string>

namespace mirato {

// The digits of |value|.
std::string NumberDigits(double value, int significantDigits);
// The same, every number rounded by the C library (NumberDigits' reference).
std::string RoundedNumberDigits(double value, int significantDigits);

// A number printed as an item: a minus sign or one blank, the digits, one blank. " .85 ", "-500 ".
std::string NumberItem(double value);
std::string NumberItem(float value);  // single precision: 7 significant digits
// The same without the trailing blank (years in front of "年"): " .85", "-500".
std::string SignedText(double value);
std::string SignedText(float value);
// The digits with a minus sign in front of negative numbers and nothing else: "2001", "-500".
std::string PlainText(double value);

// The forms of the modern model's lists, apart from the program's own: a number with the given
// decimals, without a minus sign before a zero ("0.9691", "-0.1873", "0.0000").
std::string FixedText(double value, int decimals);
// The same without trailing zeros after the decimal point, nor the point itself: at most the
// given decimals ("139.745", "35", "0"; places in the maps' documents, degrees in the lists).
std::string ShortFixedText(double value, int decimals);

}  // namespace mirato

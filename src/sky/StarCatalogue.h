#pragma once
// The 86 constellation figures that the sky views draw: for each its number, its label, its name
// in the name list and its stars in the order in which the figure's lines are drawn. Constant
// data built into the program (StarCatalogueData.cpp, made by tools/starcat).
#include <cstdint>
#include <span>
#include <string_view>

namespace mirato {

// One star of a figure, in the catalogue's packed codes (positions for the equinox 1975.0). The
// three codes are whole numbers held in single precision:
//   raCode  h*1000 + m*10: h whole hours 0..23, m minutes of time with one decimal (2074 = 2h07.4m)
//   decCode +-(d*100 + m): d whole degrees, m whole arcminutes, sign of the declination
//           (-19 = -0 deg 19')
//   magCode +-(t*10 + c): t |magnitude| in tenths, c the colour-class digit, sign of the magnitude
//           (-155 = magnitude -1.5, class 5)
// penUp 1: no line from the previous entry, a new stroke starts here; 0: the line runs to here.
struct StarRecord {
  float raCode;
  float decCode;
  float magCode;
  std::uint8_t penUp;
};

// One figure. number is its place in the catalogue (1..86); entries (1..31 of them) are in drawing
// order and may repeat an earlier star to return to a branch point. The first entry counts as
// pen-up whatever its mark.
struct Constellation {
  int number;
  std::string_view abbreviation;  // the label printed beside the figure ("UMa")
  std::string_view displayName;   // the text of the name list ("( Ursa Major おおぐま )")
  std::span<const StarRecord> entries;
};

inline constexpr int FIGURE_COUNT = 86;
inline constexpr int FIRST_KOUSEI2_FIGURE = 32;  // kousei holds 1..31, kousei2 32..86

// All 86 figures in the order of their numbers (946 entries in all).
std::span<const Constellation> StarCatalogue();

// kousei: the figure of a number 1..31. kousei2: the figure of a number 32..86. A number outside
// the routine's range throws std::out_of_range.
const Constellation& kousei(int number);
const Constellation& kousei2(int number);

// The figure of any number 1..86, through kousei or kousei2; std::out_of_range outside.
const Constellation& Figure(int number);

}  // namespace mirato

#pragma once
// The columns of the lists and the charts: a value below 10 has one digit fewer, so its column
// moves right to keep the digits lined up.
namespace mirato {

// The x of a column for value: x for values of 10 and more, xBelowTen below 10.
constexpr double ColumnX(double value, double x, double xBelowTen) {
  return value < 10 ? xBelowTen : x;
}

}  // namespace mirato

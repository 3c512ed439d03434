#pragma once
// The columns of the lists and the charts: a value below 10 has one digit fewer, so its column
// moves right to keep the digits lined up.
#include "platform/Canvas.h"

namespace mirato {

// The x of a column for value: x for values of 10 and more, xBelowTen below 10.
constexpr double ColumnX(double value, double x, double xBelowTen) {
  return value < 10 ? xBelowTen : x;
}

// Prints a column's items at its x on the current line, on the window's surface or on the page.
template <class Surface>
void PrintColumn(Surface& surface, double value, double x, double xBelowTen, const TextItems& items,
                 Ending ending = Ending::None) {
  surface.SetTextX(ColumnX(value, x, xBelowTen));
  surface.PrintItems(items, ending);
}

}  // namespace mirato

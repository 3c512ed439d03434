#pragma once
// The note of an eclipse caption for a date before the calendar switch of 1582: the same day in
// the Gregorian calendar.
#include "platform/Canvas.h"

namespace mirato {

// Prints "(グレゴリオ暦では" year month day ")" of julius on the current line (the three numbers
// as number items, ending none); prints nothing for a date after the switch.
void PrintGregorianNote(Canvas& canvas, double year, double month, double day);

}  // namespace mirato

#pragma once
// The fonts of the window and the printer. IPAGothic is dual-width at these sizes, so text lands
// exactly where the core's text metrics put it.
#include <QFont>

namespace mirato {

// IPAGothic at 12 pixels: 6 pixels a half-width character, 12 a full-width one, 13 a line.
QFont ScreenFont();
// IPAGothic at 200 twips (10 points) for a page addressed in twips.
QFont PrinterFont();

}  // namespace mirato

// Placeholder bodies until the eclipse displays land; each moves to its own file.
#include "eclipse/EclipseViews.h"

namespace mirato {

void hikagami(ViewContext&) {}
void gesshoku(ViewContext&) {}
void StartSolarList(ViewContext&) {}
void StartLunarList(ViewContext&) {}
void hikagami3(ViewContext&) {}
void gesshoku3(ViewContext&) {}
void PrintCommand(ViewContext&) {}

}  // namespace mirato

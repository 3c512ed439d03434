// Placeholder until this display lands.
#include "eclipse/EclipseViews.h"

namespace mirato {

void StartSolarList(ViewContext&) {}
void StartLunarList(ViewContext&) {}

}  // namespace mirato

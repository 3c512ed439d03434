// Placeholder until this display lands.
#include "eclipse/EclipseViews.h"

namespace mirato {

void PrintCommand(ViewContext&) {}

}  // namespace mirato

// Placeholder until this display lands.
#include "eclipse/EclipseViews.h"

namespace mirato {

void hikagami3(ViewContext&) {}
void gesshoku3(ViewContext&) {}

}  // namespace mirato

// Placeholder until this display lands.
#include "eclipse/EclipseViews.h"

namespace mirato {

void hikagami(ViewContext&) {}
void gesshoku(ViewContext&) {}

}  // namespace mirato

// Placeholder until the list row searches land (the eclipse lists replace this file).
#include "eclipse/EclipseListSearch.h"

namespace mirato {

void hikagami2(ViewContext&) {}
void gesshoku2(ViewContext&) {}

}  // namespace mirato

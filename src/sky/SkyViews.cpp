// Placeholder bodies until the sky views land; each moves to its own file.
#include "sky/SkyViews.h"

namespace mirato {

void seiza(ViewContext&) {}
void SkyMouseDown(ViewContext&, double, double) {}

}  // namespace mirato

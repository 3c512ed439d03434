#pragma once
// The sky views, as the controller calls them.
#include "state/ViewContext.h"

namespace mirato {

// Redraws the current sky view: the planetarium, or the star chart of viewMode 5 to 7.
void seiza(ViewContext& view);
// The MouseDown event of the window: the control bar of the sky views.
void SkyMouseDown(ViewContext& view, double x, double y);

}  // namespace mirato

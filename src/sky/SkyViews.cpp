#include "sky/SkyViews.h"

#include "sky/Planetarium.h"
#include "sky/StarCharts.h"

namespace mirato {

void seiza(ViewContext& view) {
  if (view.state.viewMode >= StarChart) return seizu(view.canvas, view.state);
  DrawPlanetarium(view.canvas, view.state);
}

}  // namespace mirato

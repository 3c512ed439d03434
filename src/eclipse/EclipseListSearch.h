#pragma once
// The row searches of the eclipse lists: each call searches on from mjd for the next eclipse in
// which the discs touch and adds its row to the list on the window. The simulation views hand
// over to them when listMode is 1.
#include "app/ViewContext.h"

namespace mirato {

// hikagami2: the next row of the solar list.
void hikagami2(ViewContext& view);
// gesshoku2: the next row of the lunar list.
void gesshoku2(ViewContext& view);

}  // namespace mirato

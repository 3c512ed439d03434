#pragma once
// The eclipse displays, as the controller calls them.
#include "state/ViewContext.h"

namespace mirato {

// The solar eclipse simulation (or, with listMode 1, the next row of the solar list).
void hikagami(ViewContext& view);
// The lunar eclipse simulation (or, with listMode 1, the next row of the lunar list).
void gesshoku(ViewContext& view);
// The second half of the Click of "日食一覧表" / "月食一覧表": title, header and the first row.
void StartSolarList(ViewContext& view);
void StartLunarList(ViewContext& view);
// One step of the solar / lunar progress chart.
void hikagami3(ViewContext& view);
void gesshoku3(ViewContext& view);
// The Click of "印　刷": the list shown, or the window's picture.
void PrintCommand(ViewContext& view);

}  // namespace mirato

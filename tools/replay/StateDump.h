#pragma once
#include <string>

#include "state/AppState.h"

namespace mirato {

// The state record as one JSON object (the replay's "dump"): every field by its name; of the list
// table the rows 1 to listCount (at least row 1).
std::string StateJson(const AppState& state);

}  // namespace mirato

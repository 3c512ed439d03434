#pragma once
// The committed scenario scripts of tests/scenarios, replayed.
#include <string>
#include <vector>

#include "ReplayScript.h"

namespace mirato {

inline std::vector<std::string> RunScenario(const std::string& name) {
  return ReplayFile(std::string(MIRATO_SCENARIO_DIR) + "/" + name);
}

}  // namespace mirato

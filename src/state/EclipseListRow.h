#pragma once
#include <array>
#include <cstdint>

namespace mirato {

// One row of an eclipse list; row 1 also holds the display start of the simulation views
// (startMinute then holds the night flag). All times are local (Universal Time + 9 hours).
struct EclipseListRow {
  double year = 0;
  double month = 0;
  double day = 0;
  double startHour = 0;
  double startMinute = 0;
  double maxHour = 0;
  double maxMinute = 0;
  double maxMagnitude = 0;
  double endHour = 0;
  double endMinute = 0;
  std::int16_t totalStartHour = 0;
  std::int16_t totalStartMinute = 0;
  std::int16_t totalEndHour = 0;
  std::int16_t totalEndMinute = 0;
  // Whether the row's total phase was seen to begin and end (lunar rows). Kept beside the hour,
  // because a total phase may begin in local hour 0.
  bool hasTotalPhase = false;
};

inline constexpr int LIST_ROWS_MAX = 49;
using ListTable = std::array<EclipseListRow, 51>;  // cells 0 to 50; a list uses rows 1 to 49

}  // namespace mirato

#pragma once

namespace mirato {

// A calendar date and time. Years are astronomical (the year before 1 is 0). day may carry the
// fraction of the day; hour and minute are whole numbers where they are used.
struct CalendarDate {
  double year = 0;
  double month = 0;
  double day = 0;
  double hour = 0;
  double minute = 0;
};

}  // namespace mirato

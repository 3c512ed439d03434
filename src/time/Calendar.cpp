#include "time/Calendar.h"

#include <cmath>

#include "constants/Constants.h"

namespace mirato {
namespace {

// Dates whose decimal year is below this are Julian, the others Gregorian.
constexpr double SWITCH_YEAR = 1582.78;

enum class Reckoning { Julian, Gregorian };

// The day count of 1 February 1585, well after the switch.
constexpr double GREGORIAN_ONLY_FROM = -100000;

double DecimalYear(double year, double month, double day) {
  return year + (month - 1) / 12 + day / 365.25;
}

Reckoning ReckoningOf(double year, double month, double day) {
  return DecimalYear(year, month, day) >= SWITCH_YEAR ? Reckoning::Gregorian : Reckoning::Julian;
}

// The day count of day 0 of a month (the last day of the month before, 0:00); month 1 to 12.
// January and February count as months 13 and 14 of the year before, so that the leap day closes
// the counted year. Int is the floor, which keeps the Julian formula right for negative years.
double MonthZeroCount(Reckoning reckoning, double year, double month) {
  if (month <= 2) {
    month = month + 12;
    year = year - 1;
  }
  const double monthStart = std::floor(30.59 * (month - 2));  // 30, 61, ... 367 for months 3..14
  if (reckoning == Reckoning::Gregorian) {
    return std::floor(365.25 * year) + std::floor(year / 400) - std::floor(year / 100) +
           monthStart - 678912;
  }
  return std::floor(365.25 * year) + monthStart - 678914;
}

bool IsMultipleOf(double year, double divisor) {
  return std::floor(year / divisor) * divisor == year;
}

// The leap rule that matches MonthZeroCount for a whole year.
bool IsLeapYear(Reckoning reckoning, double year) {
  const bool byFour = IsMultipleOf(year, 4);
  if (reckoning == Reckoning::Julian) return byFour;
  return byFour && (!IsMultipleOf(year, 100) || IsMultipleOf(year, 400));
}

double MonthLength(Reckoning reckoning, double year, int month) {
  if (month == 2 && IsLeapYear(reckoning, year)) return 29;
  return COMMON_MONTH_LENGTHS[month - 1];
}

// The date of a day count in one calendar. The year estimate can be wrong by a day near the turn
// of the year and by years far from the present, so it is corrected until the count lies from
// 1 January 0:00 up to (not including) 1 January of the next year; no year of the count is longer
// than 366 days, so the steps never pass the right year. The day keeps the fraction as r - p,
// the count less that of 0 January less the days of the months before.
CalendarDate DateInCalendar(Reckoning reckoning, double mjd) {
  double year = std::floor(0.0027379093 * mjd + 1858.877);
  for (;;) {  // ends at once on a count that is not a number
    const double beforeStart = 1 - (mjd - MonthZeroCount(reckoning, year, 1));
    if (beforeStart > 0) {
      year = year - std::ceil(beforeStart / 366);
      continue;
    }
    const double pastEnd = mjd - MonthZeroCount(reckoning, year + 1, 1) - 1;
    if (pastEnd >= 0) {
      year = year + 1 + std::floor(pastEnd / 366);
      continue;
    }
    break;
  }
  const double r = mjd - MonthZeroCount(reckoning, year, 1);  // 1 on 1 January 0:00

  double p = 0;  // days of the months before
  int month = 1;
  for (; month < 12; ++month) {
    const double length = MonthLength(reckoning, year, month);
    if (std::floor(r) - p - length <= 0) break;
    p = p + length;
  }
  return CalendarDate{year, static_cast<double>(month), r - p, 0, 0};
}

}  // namespace

double m2200(double year, double month, double day) {
  return MonthZeroCount(ReckoningOf(year, month, day), year, month) + day;
}

CalendarDate m2400(double mjd) {
  // From 1585 on the Julian reading's decimal year (which grows with the count) is above the
  // switch, so it could never be chosen: the Gregorian reading alone.
  if (mjd >= GREGORIAN_ONLY_FROM) return DateInCalendar(Reckoning::Gregorian, mjd);
  // The Julian reading wherever m2200 reads that date as Julian: the days that both calendars
  // can name in October 1582 stay Julian.
  const CalendarDate julian = DateInCalendar(Reckoning::Julian, mjd);
  if (ReckoningOf(julian.year, julian.month, julian.day) == Reckoning::Julian) return julian;
  return DateInCalendar(Reckoning::Gregorian, mjd);
}

double m2000(double year) { return m2200(year, 1, 1) - LOCAL_OFFSET_DAYS; }

std::optional<CalendarDate> julius(double year, double month, double day) {
  const double decimalYear = DecimalYear(year, month, day);
  if (!std::isfinite(decimalYear) || decimalYear > SWITCH_YEAR) return std::nullopt;
  // Days the Gregorian calendar is ahead (negative) or behind; Int is the floor for negative
  // years too. It reaches 69 days in -9000.
  const double shift = std::floor(year / 400) - std::floor(year / 100) + 2;
  double gy = year;
  double gm = month;
  double g = day - shift;
  // Whole years of 365 days first, as twelve months of common length: the day then lies in the
  // year from the month on, and the walk over the month boundaries is at most twelve months long.
  const double years = std::floor((g - 1) / 365);
  g = g - 365 * years;
  gy = gy + years;
  for (int step = 0; step < 12 && g > COMMON_MONTH_LENGTHS[static_cast<int>(gm) - 1]; ++step) {
    g = g - COMMON_MONTH_LENGTHS[static_cast<int>(gm) - 1];
    gm = gm + 1;
    if (gm > 12) {
      gm = 1;
      gy = gy + 1;
    }
  }
  return CalendarDate{gy, gm, g, 0, 0};
}

}  // namespace mirato

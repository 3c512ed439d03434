#include "StateDump.h"

#include <algorithm>

#include "platform/recording/EventLog.h"
#include "time/Calendar.h"

namespace mirato {

namespace {

std::string CalendarJson(const CalendarDate& date) {
  return JsonObject()
      .Add("year", date.year)
      .Add("month", date.month)
      .Add("day", date.day)
      .Add("hour", date.hour)
      .Add("minute", date.minute)
      .Text();
}

std::string FrameJson(const EclipseFrame& frame) {
  return JsonObject()
      .Add("dx", frame.dx)
      .Add("dy", frame.dy)
      .Add("primaryRadius", frame.primaryRadius)
      .Add("moonRadius", frame.moonRadius)
      .Add("magnitude", frame.magnitude)
      .AddRaw("localTime", CalendarJson(frame.localTime))
      .Text();
}

std::string RowJson(const EclipseListRow& row) {
  return JsonObject()
      .Add("year", row.year)
      .Add("month", row.month)
      .Add("day", row.day)
      .Add("startHour", row.startHour)
      .Add("startMinute", row.startMinute)
      .Add("maxHour", row.maxHour)
      .Add("maxMinute", row.maxMinute)
      .Add("maxMagnitude", row.maxMagnitude)
      .Add("endHour", row.endHour)
      .Add("endMinute", row.endMinute)
      .Add("totalStartHour", row.totalStartHour)
      .Add("totalStartMinute", row.totalStartMinute)
      .Add("totalEndHour", row.totalEndHour)
      .Add("totalEndMinute", row.totalEndMinute)
      .Add("hasTotalPhase", row.hasTotalPhase)
      .Text();
}

}  // namespace

std::string StateJson(const AppState& s) {
  std::string rows = "[";
  const int lastRow = std::max<int>(1, s.listCount);
  for (int i = 1; i <= lastRow; ++i) {
    if (i > 1) rows += ',';
    rows += RowJson(s.listRows[static_cast<std::size_t>(i)]);
  }
  rows += ']';
  std::string monthLengths = "[";
  for (std::size_t i = 0; i < COMMON_MONTH_LENGTHS.size(); ++i) {
    if (i > 0) monthLengths += ',';
    monthLengths += std::to_string(COMMON_MONTH_LENGTHS[i]);
  }
  monthLengths += ']';
  return JsonObject()
      .Add("mjd", s.mjd)
      .Add("viewMode", s.viewMode)
      .Add("listMode", s.listMode)
      .Add("searchPhase", s.searchPhase)
      .Add("facing", s.facing)
      .Add("chartHour", static_cast<double>(s.chartHour))
      .Add("observerLongitude", s.observerLongitude)
      .Add("observerLatitude", s.observerLatitude)
      .Add("longitudeText", s.longitudeText)
      .Add("latitudeText", s.latitudeText)
      .Add("year", s.year)
      .Add("month", s.month)
      .Add("day", s.day)
      .Add("hour", s.hour)
      .Add("minute", s.minute)
      .AddRaw("monthLengths", monthLengths)
      .AddRaw("frame", FrameJson(s.frame))
      .Add("displayScale", s.displayScale)
      .Add("listCount", s.listCount)
      .AddRaw("listRows", rows)
      .Add("rawMagnitude", s.rawMagnitude)
      .Add("rowMaxMagnitude", s.rowMaxMagnitude)
      .Add("rowMaxHour", s.rowMaxHour)
      .Add("rowMaxMinute", s.rowMaxMinute)
      .Add("rowStarted", s.rowStarted)
      .Add("totalPhase", s.totalPhase)
      .Add("rowTotalStartHour", s.rowTotalStartHour)
      .Add("rowTotalStartMinute", s.rowTotalStartMinute)
      .Add("rowTotalEndHour", s.rowTotalEndHour)
      .Add("rowTotalEndMinute", s.rowTotalEndMinute)
      .Text();
}

}  // namespace mirato

// What the solar and lunar frames share: the wrap of the right-ascension offset, the magnitude's
// clamp and truncation, and the local time of an instant.
#include "eclipse/EclipseGeometry.h"

#include <cmath>

#include "constants/Constants.h"
#include "time/Calendar.h"

namespace mirato {
namespace {

constexpr double HALF_CIRCLE_ARCMIN = 10800;
constexpr double WHOLE_CIRCLE_ARCMIN = 21600;
constexpr double LOWEST_MAGNITUDE = -9.99;
// A minute this close below 60 is shown as the next whole hour.
constexpr double MINUTE_CARRY = 0.1;

// (primaryRadius + moonRadius - d) / unit, clamped below at -9.99.
double ClampedOverlap(const EclipseFrame& frame, double unit) {
  const double d = std::sqrt(frame.dx * frame.dx + frame.dy * frame.dy);
  const double m = (frame.primaryRadius + frame.moonRadius - d) / unit;
  return m < LOWEST_MAGNITUDE ? LOWEST_MAGNITUDE : m;
}

}  // namespace

double RawSolarMagnitude(const EclipseFrame& frame) {
  return ClampedOverlap(frame, 2 * frame.primaryRadius);
}

double RawLunarMagnitude(const EclipseFrame& frame) {
  return ClampedOverlap(frame, 2 * frame.moonRadius);
}

double TruncatedMagnitude(double rawMagnitude) { return std::floor(rawMagnitude * 100) / 100; }

double SolarMagnitude(const EclipseFrame& frame) {
  return TruncatedMagnitude(RawSolarMagnitude(frame));
}

double LunarMagnitude(const EclipseFrame& frame) {
  return TruncatedMagnitude(RawLunarMagnitude(frame));
}

double WrappedOffset(double arcminutes) {
  if (arcminutes < -HALF_CIRCLE_ARCMIN) arcminutes = arcminutes + WHOLE_CIRCLE_ARCMIN;
  if (arcminutes > HALF_CIRCLE_ARCMIN) arcminutes = arcminutes - WHOLE_CIRCLE_ARCMIN;
  return arcminutes;
}

double RightAscensionOffset(double moonRa, double primaryRa) {
  return WrappedOffset(-(moonRa - primaryRa) * DEG * 60);
}

CalendarDate SplitLocalTime(double mjd) {
  CalendarDate local = m2400(mjd + LOCAL_OFFSET_DAYS);
  local.hour = 24 * (local.day - std::floor(local.day));
  local.day = std::floor(local.day);
  local.minute = 60 * (local.hour - std::floor(local.hour));
  local.hour = std::floor(local.hour);
  if (std::floor(local.minute + MINUTE_CARRY) == 60) {
    local.hour = local.hour + 1;  // the day is not carried: the hour may become 24
    local.minute = 0;
  }
  return local;
}

}  // namespace mirato

#pragma once
// What every eclipse search shares: the zone west of the Sun (or of the umbra's centre) that the
// Moon enters before an eclipse, and the steps in time by which the searches move towards it.
#include <cmath>

#include "constants/Constants.h"
#include "state/EclipseFrame.h"

namespace mirato {

inline constexpr double FAR_EAST_DX = -200;  // arcminutes: beyond it the Moon is far east
inline constexpr double STEP_FAR = 13;       // days, while the Moon is far east
inline constexpr double STEP_HOUR = HOUR_DAYS;
inline constexpr double STEP_MINUTE = MINUTE_DAYS;

// The minute steps of the lists and the charts begin inside these distances of the centres
// (given squared, arcminutes squared).
inline constexpr double SOLAR_MINUTE_RADIUS_SQUARED = 10000;  // 100 arcminutes
inline constexpr double LUNAR_MINUTE_RADIUS_SQUARED = 15000;  // about 122.5 arcminutes

// The approach zone: 0 < dx < 200 and -150 < dy < 150 arcminutes, all bounds strict, on the
// frame's offsets as computed.
inline bool InApproachZone(const EclipseFrame& frame) {
  return frame.dx > 0 && frame.dx < 200 && frame.dy > -150 && frame.dy < 150;
}

// Whether the series gave the frame numbers at all. Far beyond the years of the calendar (before
// about -245,000 and after about +525,000) the Moon's series give no position at many instants;
// there no eclipse can be found, and every search ends at the first such frame instead of
// stepping on.
inline bool IsNumberFrame(const EclipseFrame& frame) {
  return std::isfinite(frame.dx) && std::isfinite(frame.dy) && std::isfinite(frame.primaryRadius) &&
         std::isfinite(frame.moonRadius);
}

enum class SearchStep { Far, Minute, Hour };

// The step of a list or chart search after a frame: 13 days while the Moon is far east, a minute
// while it is closer than the minute radius (given squared, arcminutes²), an hour otherwise.
inline SearchStep SearchStepAfter(const EclipseFrame& frame, double minuteRadiusSquared) {
  if (frame.dx < FAR_EAST_DX) return SearchStep::Far;
  if (frame.dx * frame.dx + frame.dy * frame.dy < minuteRadiusSquared) return SearchStep::Minute;
  return SearchStep::Hour;
}

inline constexpr double StepDays(SearchStep step) {
  return step == SearchStep::Far ? STEP_FAR : step == SearchStep::Minute ? STEP_MINUTE : STEP_HOUR;
}

}  // namespace mirato

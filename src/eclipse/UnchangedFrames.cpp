#include "eclipse/UnchangedFrames.h"

#include <algorithm>
#include <cmath>

#include "eclipse/FrameMotion.h"
#include "ephemeris/FundamentalArguments.h"

namespace mirato {
namespace {

// The right-ascension offset wraps at +-10800 arcminutes.
constexpr double WRAP_ARCMIN = 10800;
// Taken off every margin: the rounding of the computed offsets and radii (a few 1e-9
// arcminutes) and the offsets' jump of 2 (pi - PI_VALUE) at the wrap of an angle.
constexpr double ROUNDING_ARCMIN = 1e-6;
// The floored offsets' separation differs from the computed one by less than sqrt 2.
constexpr double FLOOR_SLACK_ARCMIN = 1.5;
// No search keeps more frames than this unchanged (a guard against an overflow of the count).
constexpr double MOST_FRAMES = 1e6;

}  // namespace

UnchangedFrames::UnchangedFrames(const EclipseFrame& frame, double mjd, SearchStep step)
    : frame_(frame),
      separation_(std::sqrt(frame.dx * frame.dx + frame.dy * frame.dy)),
      step_(step),
      holds_(step != SearchStep::Far &&
             std::fabs(CenturiesSince1900(mjd)) < FRAME_MOTION_CENTURIES - 1),
      offsetPerStep_(MotionPerStep(step).offset),
      discsPerStep_(MotionPerStep(step).discs),
      frames_(MOST_FRAMES) {
  // The offsets must not reach the wrap.
  if (holds_) Keep(WRAP_ARCMIN - std::fabs(frame.dx), offsetPerStep_);
}

void UnchangedFrames::Keep(double margin, double perStep) {
  // j steps move at most j * perStep; they keep the outcome while that stays below the margin.
  const double frames = std::floor((margin - ROUNDING_ARCMIN) / perStep);
  // A margin that is not a number keeps nothing.
  if (!(frames >= 0)) {
    frames_ = 0;
    return;
  }
  frames_ = std::min(frames_, frames);
}

UnchangedFrames& UnchangedFrames::OutsideApproachZone() {
  // Outside when any one bound is passed; the largest margin of those passed holds.
  const double dx = frame_.dx, dy = frame_.dy;
  double margin = -1;
  if (dx <= 0) margin = std::max(margin, -dx);
  if (dx >= 200) margin = std::max(margin, dx - 200);
  if (dy <= -150) margin = std::max(margin, -150 - dy);
  if (dy >= 150) margin = std::max(margin, dy - 150);
  Keep(margin, offsetPerStep_);
  return *this;
}

UnchangedFrames& UnchangedFrames::InsideSearchBox() {
  // floor(x) < -250 exactly when x < -250, floor(x) > 250 exactly when x >= 251.
  const double dx = frame_.dx, dy = frame_.dy;
  Keep(std::min({dx + 250, 251 - dx, dy + 200, 201 - dy}), offsetPerStep_);
  return *this;
}

UnchangedFrames& UnchangedFrames::SameStep(double minuteRadiusSquared, bool floored) {
  // A 13-day step follows floor(dx) < -200 exactly when dx < -200.
  Keep(frame_.dx - FAR_EAST_DX, offsetPerStep_);
  if (minuteRadiusSquared > 0) {
    const double radius = std::sqrt(minuteRadiusSquared);
    double separation = separation_, slack = 0;
    if (floored) {
      const double fdx = std::floor(frame_.dx), fdy = std::floor(frame_.dy);
      separation = std::sqrt(fdx * fdx + fdy * fdy);
      slack = 2 * FLOOR_SLACK_ARCMIN;  // this frame's floors and a later one's
    }
    const double margin = step_ == SearchStep::Minute ? radius - separation : separation - radius;
    Keep(margin - slack, offsetPerStep_);
  }
  return *this;
}

// The raw magnitude (primary + moon - d) / (2 unit) is level where d = primary + moon - 2 unit
// level; it is below level exactly when d is beyond that. The unit is one of the radii, so that
// separation moves at most discs (1 + 2 |level|) per step, and d at most the offsets' bound.
double UnchangedFrames::SeparationAtMagnitude(double level, MagnitudeUnit unit) const {
  const double unitRadius = unit == MagnitudeUnit::PrimaryDiameter ? frame_.primaryRadius
                                                                    : frame_.moonRadius;
  return frame_.primaryRadius + frame_.moonRadius - 2 * unitRadius * level;
}

double UnchangedFrames::MagnitudeSeparationPerStep(double level) const {
  return offsetPerStep_ + discsPerStep_ * (1 + 2 * std::fabs(level));
}

UnchangedFrames& UnchangedFrames::DiscsApart() {
  return MagnitudeBelow(0, MagnitudeUnit::PrimaryDiameter);  // the unit does not count at 0
}

UnchangedFrames& UnchangedFrames::MagnitudeBelow(double level, MagnitudeUnit unit) {
  Keep(separation_ - SeparationAtMagnitude(level, unit), MagnitudeSeparationPerStep(level));
  return *this;
}

UnchangedFrames& UnchangedFrames::MagnitudeAtOrAbove(double level, MagnitudeUnit unit) {
  Keep(SeparationAtMagnitude(level, unit) - separation_, MagnitudeSeparationPerStep(level));
  return *this;
}

long UnchangedFrames::Count() const { return holds_ ? static_cast<long>(frames_) : 0; }

double AdvancedBy(double mjd, SearchStep step, long steps) {
  const double days = StepDays(step);
  for (long i = 0; i < steps; ++i) mjd = mjd + days;
  return mjd;
}

}  // namespace mirato

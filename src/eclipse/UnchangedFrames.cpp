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
constexpr long MOST_FRAMES = 1000000;

}  // namespace

UnchangedFrames::UnchangedFrames(const EclipseFrame& frame, double mjd, SearchStep step,
                                 const MoonAndSun* bodies)
    : frame_(frame),
      separation_(std::sqrt(frame.dx * frame.dx + frame.dy * frame.dy)),
      step_(step) {
  if (step == SearchStep::Far) return;
  const double t = CenturiesSince1900(mjd);
  if (std::fabs(t) < FRAME_MOTION_CENTURIES - 1) {
    const FrameMotion motion = MotionPerStep(step);
    bounds_[boundCount_++] = {motion.offset, motion.discs, MOST_FRAMES};
  } else if (bodies != nullptr) {
    // Beyond, the bound of the bodies' own premises over the next steps: over fewer steps the
    // premises are narrower and the bound smaller; the count takes the best of them.
    const double hours = StepHours(step);
    const BodiesNow now = BodiesAt(*bodies, t);
    for (const long steps : {48, 12, 3}) {
      const double days = steps * hours / 24 * 1.01;  // the additions' rounding included
      const auto premises = PremisesOver(now, days);
      if (!premises) continue;
      const FrameMotion motion = DeriveMotion(*premises);
      bounds_[boundCount_++] = {FRAME_MOTION_SAFETY * motion.offset * hours,
                                FRAME_MOTION_SAFETY * motion.discs * hours, steps};
    }
  }
  // The offsets must not reach the wrap.
  Keep(WRAP_ARCMIN - std::fabs(frame.dx), 1);
}

void UnchangedFrames::Keep(double margin, double offsets, double discs) {
  if (thresholdCount_ == MOST_THRESHOLDS) {
    tooMany_ = true;
    return;
  }
  thresholds_[thresholdCount_++] = {margin, offsets, discs};
}

long UnchangedFrames::Count() const {
  if (tooMany_) return 0;
  long best = 0;
  for (int b = 0; b < boundCount_; ++b) {
    const Bound& bound = bounds_[b];
    double frames = static_cast<double>(bound.most);
    for (int i = 0; i < thresholdCount_; ++i) {
      const Threshold& threshold = thresholds_[i];
      const double perStep =
          threshold.offsets * bound.offsetPerStep + threshold.discs * bound.discsPerStep;
      // j steps move at most j * perStep; they keep the outcome while that stays below the margin.
      // A margin that is not a number keeps nothing.
      const double kept = std::floor((threshold.margin - ROUNDING_ARCMIN) / perStep);
      frames = kept >= 0 ? std::min(frames, kept) : 0;
    }
    best = std::max(best, static_cast<long>(frames));
  }
  return best;
}

UnchangedFrames& UnchangedFrames::OutsideApproachZone() {
  // Outside when any one bound is passed; the largest margin of those passed holds.
  const double dx = frame_.dx, dy = frame_.dy;
  double margin = -1;
  if (dx <= 0) margin = std::max(margin, -dx);
  if (dx >= 200) margin = std::max(margin, dx - 200);
  if (dy <= -150) margin = std::max(margin, -150 - dy);
  if (dy >= 150) margin = std::max(margin, dy - 150);
  Keep(margin, 1);
  return *this;
}

UnchangedFrames& UnchangedFrames::InsideSearchBox() {
  // floor(x) < -250 exactly when x < -250, floor(x) > 250 exactly when x >= 251.
  const double dx = frame_.dx, dy = frame_.dy;
  Keep(std::min({dx + 250, 251 - dx, dy + 200, 201 - dy}), 1);
  return *this;
}

UnchangedFrames& UnchangedFrames::SameStep(double minuteRadiusSquared, bool floored) {
  // A 13-day step follows floor(dx) < -200 exactly when dx < -200.
  Keep(frame_.dx - FAR_EAST_DX, 1);
  if (minuteRadiusSquared > 0) {
    const double radius = std::sqrt(minuteRadiusSquared);
    double separation = separation_, slack = 0;
    if (floored) {
      const double fdx = std::floor(frame_.dx), fdy = std::floor(frame_.dy);
      separation = std::sqrt(fdx * fdx + fdy * fdy);
      slack = 2 * FLOOR_SLACK_ARCMIN;  // this frame's floors and a later one's
    }
    const double margin = step_ == SearchStep::Minute ? radius - separation : separation - radius;
    Keep(margin - slack, 1);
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

UnchangedFrames& UnchangedFrames::DiscsApart() {
  return MagnitudeBelow(0, MagnitudeUnit::PrimaryDiameter);  // the unit does not count at 0
}

UnchangedFrames& UnchangedFrames::MagnitudeBelow(double level, MagnitudeUnit unit) {
  Keep(separation_ - SeparationAtMagnitude(level, unit), 1, 1 + 2 * std::fabs(level));
  return *this;
}

UnchangedFrames& UnchangedFrames::MagnitudeAtOrAbove(double level, MagnitudeUnit unit) {
  Keep(SeparationAtMagnitude(level, unit) - separation_, 1, 1 + 2 * std::fabs(level));
  return *this;
}


double AdvancedBy(double mjd, SearchStep step, long steps) {
  const double days = StepDays(step);
  for (long i = 0; i < steps; ++i) mjd = mjd + days;
  return mjd;
}

}  // namespace mirato

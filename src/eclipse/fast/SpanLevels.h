#pragma once
// Where the fast search's spans end: the thresholds of a handling and of its step, each as a level
// of one value of a frame (FrameThresholds.h), and which of them a span passes first, on the line
// between its two ends' margins or on the line ahead of a frame. Only the lengths of the spans
// tried rest on them: whether a span keeps the handling its box alone tells (FrameSpan.h).
#include <cmath>
#include <cstdint>
#include <optional>

#include "eclipse/FrameHandling.h"
#include "eclipse/FrameThresholds.h"
#include "eclipse/SearchSteps.h"
#include "eclipse/fast/UnchangedFrames.h"
#include "state/EclipseFrame.h"

namespace mirato {

// One threshold a span may end at: a frame's margin from it, positive on the side a handling
// keeps: sign (value - level), the value dx, dy, the separation (of the floored offsets, or of
// those as computed), or the separation less SeparationAtMagnitude at a magnitude's level.
struct SpanLevel {
  enum class Of : std::uint8_t { Dx, Dy, Separation, FlooredSeparation, MagnitudeSeparation };
  Of of;
  double sign, level;
  double magnitude = 0;
  MagnitudeUnit unit = MagnitudeUnit::PrimaryDiameter;
  double MarginOf(const EclipseFrame& frame) const {
    // (Here, for the searches' many margins of levels known where they are asked for.)
    double value = 0;
    switch (of) {
      case Of::Dx: value = frame.dx; break;
      case Of::Dy: value = frame.dy; break;
      case Of::Separation: value = std::sqrt(frame.dx * frame.dx + frame.dy * frame.dy); break;
      case Of::FlooredSeparation: {
        const double x = std::floor(frame.dx), y = std::floor(frame.dy);
        value = std::sqrt(x * x + y * y);
        break;
      }
      case Of::MagnitudeSeparation:
        value = std::sqrt(frame.dx * frame.dx + frame.dy * frame.dy) -
                SeparationAtMagnitude(frame, magnitude, unit);
        break;
    }
    return sign * (value - level);
  }
  // How far the margin may lie from that of the frame `frame` stands for (within the
  // uncertainty).
  double Uncertainty(const EclipseFrame& frame, const FrameUncertainty& uncertainty) const;
};

// Of the thresholds of the handling and of its step that the first frame keeps and the last
// passes (as probed or computed), the one the line between their margins reaches first; none
// where the last passes none: where a span ends, for the next span to try.
std::optional<SpanLevel> FirstLevelPassed(const EclipseFrame& first, const EclipseFrame& last,
                                          SearchStep step, const FrameHandling& handling);

// The steps along the line from `from`, its offsets moving by (vx, vy) a step, until the line
// passes a threshold of the handling or of its step (infinity where it passes none): where a
// span is first tried to.
double StepsToFirstLevel(const EclipseFrame& from, double vx, double vy, SearchStep step,
                         const FrameHandling& handling);

}  // namespace mirato

// Where spans end: the thresholds a handling names as levels of one offset, of the separation or
// of the separation at a magnitude's level, and which of them the line between two frames, or the
// line ahead of one, passes first.
#include "eclipse/fast/SpanLevels.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "eclipse/FrameMargins.h"

namespace mirato {
namespace {

// The rounding of a frame's offsets (FrameSpan.cpp's).
constexpr double ROUNDING_ARCMIN = 1e-6;

using Of = SpanLevel::Of;

// Outside the approach zone is any of four half-planes (FrameThresholds.cpp's sides), dx's
// first: the Moon's motion is mostly in dx, which moves one way.
constexpr SpanLevel APPROACH_ZONE_SIDES[4] = {
    {Of::Dx, 1, 200}, {Of::Dx, -1, 0}, {Of::Dy, 1, 150}, {Of::Dy, -1, -150}};
// Inside the search box is inside all four of its sides.
constexpr SpanLevel SEARCH_BOX_SIDES[4] = {
    {Of::Dx, 1, -250}, {Of::Dx, -1, 251}, {Of::Dy, 1, -200}, {Of::Dy, -1, 201}};

// The levels of a threshold other than the approach zone, each of which a span must keep: the
// search box's four sides, or the separation at a magnitude's level, kept below it or at and
// above it (the rise has none).
template <class Consider>
void ConsiderEachLevel(const FrameHandling::Threshold& t, Consider& consider) {
  switch (t.kind) {
    case FrameHandling::Kind::InsideSearchBox:
      for (const SpanLevel& side : SEARCH_BOX_SIDES) consider(side);
      break;
    case FrameHandling::Kind::MagnitudeBelow:
      consider(SpanLevel{Of::MagnitudeSeparation, 1, 0, t.level, t.unit});
      break;
    case FrameHandling::Kind::MagnitudeAtOrAbove:
      consider(SpanLevel{Of::MagnitudeSeparation, -1, 0, t.level, t.unit});
      break;
    case FrameHandling::Kind::OutsideApproachZone:
    case FrameHandling::Kind::MagnitudeRising: break;
  }
}

}  // namespace

double SpanLevel::Uncertainty(const EclipseFrame& frame,
                              const FrameUncertainty& uncertainty) const {
  const double u = uncertainty.offsets;
  switch (of) {
    case Of::Dx:
    case Of::Dy:
    case Of::Separation: return u;
    case Of::FlooredSeparation:
      // The floors are the frame's own where no whole arcminute lies within the uncertainty;
      // elsewhere a floor may be one lower or higher, up to sqrt 2 on the separation.
      return std::floor(frame.dx - u) == std::floor(frame.dx + u) &&
                     std::floor(frame.dy - u) == std::floor(frame.dy + u)
                 ? ROUNDING_ARCMIN
                 : u + FLOORED_SEPARATION_SLACK_ARCMIN;
    case Of::MagnitudeSeparation: return u + MagnitudeLevelWeight(magnitude) * uncertainty.discs;
  }
  return u;
}

std::optional<SpanLevel> FirstLevelPassed(const EclipseFrame& first, const EclipseFrame& last,
                                          SearchStep step, const FrameHandling& handling) {
  std::optional<SpanLevel> passed;
  double soonest = 2;
  const auto consider = [&](const SpanLevel& level) {
    const double from = level.MarginOf(first), to = level.MarginOf(last);
    if (!(from > 0 && to < 0)) return;
    const double share = from / (from - to);
    if (share < soonest) {
      soonest = share;
      passed = level;
    }
  };
  if (step != SearchStep::Far) consider({Of::Dx, 1, FAR_EAST_DX});
  if (handling.MinuteRadiusSquared() > 0 && step != SearchStep::Far) {
    const double radius = std::sqrt(handling.MinuteRadiusSquared());
    consider({handling.Floored() ? Of::FlooredSeparation : Of::Separation,
              step == SearchStep::Minute ? -1.0 : 1.0, radius});
  }
  for (const FrameHandling::Threshold& t : handling.Thresholds()) {
    switch (t.kind) {
      case FrameHandling::Kind::OutsideApproachZone: {
        // A box keeps one of the half-planes wholly: of those the first frame keeps, the one
        // the line keeps longest (up to the last end), dx's sides first.
        const SpanLevel* longest = nullptr;
        double longestShare = 0;
        for (int i = 0; i < 4 && !(i == 2 && longest); ++i) {
          const SpanLevel& side = APPROACH_ZONE_SIDES[i];
          const double from = side.MarginOf(first), to = side.MarginOf(last);
          if (!(from > 0)) continue;
          const double share = to < 0 ? from / (from - to) : 1;
          if (share > longestShare) {
            longestShare = share;
            longest = &side;
          }
        }
        if (longest && longestShare < soonest && longestShare < 1) {
          soonest = longestShare;
          passed = *longest;
        }
        break;
      }
      default: ConsiderEachLevel(t, consider);
    }
  }
  return passed;
}

namespace {

// The steps along the line from `from` (the offsets moving by (vx, vy) a step) until the level's
// margin reaches 0 (infinity where it never does ahead): linear in dx and dy, the separation's
// |p + v k| = level by the quadratic's root.
double StepsToLevel(const SpanLevel& level, const EclipseFrame& from, double vx, double vy) {
  const double never = std::numeric_limits<double>::infinity();
  const double margin = level.MarginOf(from);
  if (!(margin > 0)) return 0;
  if (level.of == Of::Dx || level.of == Of::Dy) {
    const double rate = level.sign * (level.of == Of::Dx ? vx : vy);
    return rate < 0 ? margin / -rate : never;
  }
  // The separation's level (at a magnitude's level, the separation the radii give there).
  const double radius = level.of == Of::MagnitudeSeparation
                            ? SeparationAtMagnitude(from, level.magnitude, level.unit)
                            : level.level;
  const double a = vx * vx + vy * vy, b = 2 * (from.dx * vx + from.dy * vy);
  const double c = from.dx * from.dx + from.dy * from.dy - radius * radius;
  const double discriminant = b * b - 4 * a * c;
  if (!(a > 0) || discriminant < 0) return never;
  const double root = std::sqrt(discriminant);
  // Outside the radius (margin above 0 for sign 1): the first root ahead; inside: the second.
  const double k = level.sign > 0 ? (-b - root) / (2 * a) : (-b + root) / (2 * a);
  return k > 0 ? k : never;
}

}  // namespace

double StepsToFirstLevel(const EclipseFrame& from, double vx, double vy, SearchStep step,
                         const FrameHandling& handling) {
  double first = std::numeric_limits<double>::infinity();
  const auto consider = [&](const SpanLevel& level) {
    first = std::min(first, StepsToLevel(level, from, vx, vy));
  };
  if (step != SearchStep::Far) consider({Of::Dx, 1, FAR_EAST_DX});
  if (handling.MinuteRadiusSquared() > 0 && step != SearchStep::Far) {
    consider({Of::Separation, step == SearchStep::Minute ? -1.0 : 1.0,
              std::sqrt(handling.MinuteRadiusSquared())});
  }
  for (const FrameHandling::Threshold& t : handling.Thresholds()) {
    switch (t.kind) {
      case FrameHandling::Kind::OutsideApproachZone: {
        // Kept while the line keeps any one of the four half-planes it starts in.
        double longest = 0;
#pragma GCC unroll 4
        for (const SpanLevel& side : APPROACH_ZONE_SIDES) {
          longest = std::max(longest, StepsToLevel(side, from, vx, vy));
        }
        first = std::min(first, longest);
        break;
      }
      default: ConsiderEachLevel(t, consider);
    }
  }
  return first;
}

}  // namespace mirato

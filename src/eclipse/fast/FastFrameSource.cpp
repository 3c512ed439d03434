#include "eclipse/fast/FastFrameSource.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "eclipse/FrameFromSeries.h"
#include "eclipse/fast/FrameMotion.h"
#include "eclipse/fast/FrameProbe.h"
#include "eclipse/fast/FrameSpan.h"
#include "eclipse/fast/SpanLevels.h"
#include "eclipse/fast/UnchangedFrames.h"
#include "ephemeris/FundamentalArguments.h"
#include "ephemeris/JointSeries.h"
#include "ephemeris/LeadingSeries.h"
#include "ephemeris/SumsExpansion.h"

namespace mirato {
namespace {

// The expansion stays while frames are computed within a day of its centre, where its bound is
// some ten-thousandths of an arcminute (and a day farther some hundredths); beyond, the next
// probe expands the new series.
constexpr double RECENTRE_DAYS = 1;

// A span is first tried to where the line through the last two frames passes a threshold, a
// little short of it (the lines bend a little, and a box reaching the threshold fails); the
// observer's line curves over hours (the parallax turning with the Earth), and there to this
// share of the way less.
constexpr double STRAIGHT_LINE_SHARE = 0.04;
constexpr double CURVED_LINE_SHARE = 0.15;
// The rise is tried up to where the line's separation falls by this many times the radii's bound
// a step.
constexpr double RISE_FALL_PER_DISCS = 2;

// What a fast stepper keeps from frame to frame: the series of the frame it computed in full
// last (and their expansion, made when a probe first asks for it), the geocentric bodies of that
// frame, and the frame computed or probed before the current one, for the line through both.
class FastStepper final : public FrameStepper {
 public:
  FastStepper(EclipseKind kind, double longitude, double latitude)
      : kind_(kind),
        centre_(kind == EclipseKind::Solar ? FrameCentre::Observer : FrameCentre::EarthCentre),
        longitude_(longitude),
        latitude_(latitude) {}

  EclipseFrame FrameAt(double mjd) override {
    series_.emplace(mjd);
    seriesMjd_ = mjd;
    if (near_ && !(std::fabs(mjd - near_->mjd) < RECENTRE_DAYS)) near_.reset();
    frame_ = kind_ == EclipseKind::Solar
                 ? SolarFrameGeometry(*series_, mjd, longitude_, latitude_, &bodies_)
                 : LunarFrameGeometry(*series_, &bodies_);
    return frame_;
  }

  double NextToJudge(double next, SearchStep step, const FrameHandling& handling) override {
    // The frames after the one computed that keep every threshold, without computing them.
    UnchangedFrames unchanged(frame_, seriesMjd_, step, &bodies_);
    const CentreOffsets centre = GeocentricOffsets(bodies_);
    FollowLine(unchanged, centre);
    const Motion motion = MotionPerStep(frame_, seriesMjd_, step);
    earlier_ = Earlier{frame_, seriesMjd_, centre, {}};
    unchanged.Keep(handling);
    double mjd = AdvancedBy(next, step, unchanged.Count());
    const Start start{frame_, EndOf(frame_, seriesMjd_, {}, false), motion};
    // While the greatest magnitude rises, the frame after the frames moved over raises it
    // further, and is computed in full.
    return handling.FollowsRise() ? RiseOn(mjd, step, handling, start)
                                  : ProbeOn(mjd, step, handling, start);
  }

 private:
  struct Earlier {
    EclipseFrame frame;
    double mjd;
    CentreOffsets centre;
    FrameUncertainty uncertainty;
  };

  // How the offsets move a step on the line from the frame or probe before to this one (not on a
  // line where that lies more than the expansion's reach before).
  struct Motion {
    double dx, dy;
    bool onALine;
  };
  // The point the frames after it are moved over from: its frame, as a span's end, and how it
  // moved from the point before.
  struct Start {
    EclipseFrame frame;
    SpanEnd end;
    Motion motion;
  };

  void FollowLine(UnchangedFrames& unchanged, const CentreOffsets& centreNow) const {
    if (!earlier_) return;
    unchanged.After(earlier_->frame, earlier_->mjd, centre_, earlier_->uncertainty);
    if (centre_ == FrameCentre::Observer) unchanged.AlsoFromTheCentre(earlier_->centre, centreNow);
  }

  // Whether there is an expansion for a probe at mjd: the one kept, or that of the series of the
  // last frame computed in full, made now; none for a probe beyond its reach (the frame after a
  // 13-day step) or beyond the centuries of the bounds.
  bool Expanded(double mjd) {
    if (near_) return true;
    if (!series_) return false;
    if (!(std::fabs(mjd - seriesMjd_) <= PROBE_MOST_DAYS)) return false;
    if (!(std::fabs(series_->Arguments().t) < FRAME_MOTION_CENTURIES - 1)) return false;
    near_ = series_->Expansion(seriesMjd_);
    sunOver_ = SunOverTheReach(*near_);
    return true;
  }

  // The probe of the frame at mjd from the expansion around the last frame computed in full;
  // nothing beyond the centuries of the bounds, or where the probe gives nothing.
  // (The solar probe's geocentric offsets only where the line through them may be followed: not
  // after an hourly step.)
  std::optional<FrameProbe> Probe(double mjd, SearchStep stepTaken) {
    if (!Expanded(mjd)) return std::nullopt;
    const bool withCentre = stepTaken != SearchStep::Hour;
    // A probe made lately again where the same instant is asked for on the same expansion.
#pragma GCC unroll 8
    for (const KeptProbe& kept : keptProbes_) {
      if (kept.mjd == mjd && kept.centre == near_->mjd && kept.probe &&
          (kept.withCentre || !withCentre)) {
        return kept.probe;
      }
    }
    KeptProbe& kept = keptProbes_[nextKept_];
    nextKept_ = (nextKept_ + 1) % KEPT_PROBES;
    kept = {kind_ == EclipseKind::Solar
                ? SolarFrameProbe(*near_, mjd, longitude_, latitude_, withCentre)
                : LunarFrameProbe(*near_, mjd),
            mjd, near_->mjd, withCentre};
    return kept.probe;
  }

  static bool KeepsInsideTheBox(const FrameHandling& handling) {
    for (const FrameHandling::Threshold& t : handling.Thresholds()) {
      if (t.kind == FrameHandling::Kind::InsideSearchBox) return true;
    }
    return false;
  }

  // The probe of the frame at mjd from the series' leading terms; nothing beyond the centuries of
  // the bounds.
  std::optional<FrameProbe> LeadingProbe(double mjd) const {
    const FundamentalArguments arguments = m8800(CenturiesSince1900(mjd));
    if (!(std::fabs(arguments.t) < FRAME_MOTION_CENTURIES - 1)) return std::nullopt;
    const LeadingSums leading = LeadingSumsAt(arguments);
    return kind_ == EclipseKind::Solar
               ? SolarFrameProbe(leading, arguments, mjd, longitude_, latitude_)
               : LunarFrameProbe(leading, arguments);
  }

  // A point a span may start from: the frame computed in full last, or a probe.
  static SpanEnd EndOf(const EclipseFrame& frame, double mjd, const FrameUncertainty& uncertainty,
                       bool probed) {
    return {mjd, frame.dx, frame.dy, probed, uncertainty.offsets};
  }

  // From mjd on, the frames after `start` (the frame or probe the frames up to mjd were moved over
  // from, which took `stepTaken`): spans of frames moved over at once where the box between
  // their ends keeps the handling (SpanOn), and the frame after them probed: while the probe shows
  // that the full frame would be handled as the probe is (every threshold of its handling farther
  // than the probe's uncertainty, and the step it takes keeping the search's state), mjd moves on
  // as from that frame. Returns the first frame that must be computed in full. Nothing of a probe
  // is stored.
  double ProbeOn(double mjd, SearchStep stepTaken, const FrameHandling& handling, Start start) {
    bool leadingBefore = false;
    for (;;) {
      if (const std::optional<Spanned> span = SpanOn(mjd, stepTaken, handling, start)) {
        // From the last frame of the span, as from a probe of it: the frames after it that keep
        // every threshold.
        const FrameProbe& end = span->end;
        start = {end.frame, EndOf(end.frame, span->last, end.uncertainty, true),
                 MotionPerStep(end.frame, span->last, stepTaken)};
        earlier_ = Earlier{end.frame, span->last, end.centre, end.uncertainty};
        mjd = span->last + StepDays(stepTaken);
        continue;
      }
      std::optional<FrameProbe> probe = Probe(mjd, stepTaken);
      // The frame after a 13-day step, which no expansion reaches, from the series' leading
      // terms where it may be far east again: not right after one so probed (whose next frame
      // lands west), nor inside the search box (which the Moon leaves within 13 days).
      const bool leading =
          !probe && stepTaken == SearchStep::Far && !leadingBefore && !KeepsInsideTheBox(handling);
      if (leading) probe = LeadingProbe(mjd);
      leadingBefore = leading;
      if (!probe) return mjd;
      const SearchStep step = stepTaken = handling.StepAfter(probe->frame);
      if (!handling.KeepsState(step) || (leading && step != SearchStep::Far)) return mjd;
      UnchangedFrames unchanged(probe->frame, mjd, step, nullptr, probe->uncertainty);
      unchanged.Keep(handling);
      if (!unchanged.HoldsNow()) return mjd;
      start = {probe->frame, EndOf(probe->frame, mjd, probe->uncertainty, true),
               MotionPerStep(probe->frame, mjd, step)};
      earlier_ = Earlier{probe->frame, mjd, probe->centre, probe->uncertainty};
      mjd = AdvancedBy(mjd + StepDays(step), step, unchanged.Count());
    }
  }

  Motion MotionPerStep(const EclipseFrame& frame, double mjd, SearchStep step) const {
    const double days = StepDays(step);
    if (earlier_ && mjd > earlier_->mjd && mjd - earlier_->mjd <= PROBE_MOST_DAYS) {
      const double steps = (mjd - earlier_->mjd) / days;
      const double dx = (frame.dx - earlier_->frame.dx) / steps;
      const double dy = (frame.dy - earlier_->frame.dy) / steps;
      if (std::fabs(dx) * steps < WRAP_ARCMIN) return {dx, dy, true};
    }
    return {0, 0, false};
  }

  // From mjd on, while the greatest magnitude rises from `start` (the frame computed in full
  // last): the frame to compute next, after frames that raise it, the box between `start` and it
  // showing that each raises it further. Tried up to a little before the nearest approach on the
  // line before `start`, where the separation's fall per step, falling towards 0 there, still
  // outruns the radii, and half that where the box does not keep it.
  double RiseOn(double mjd, SearchStep step, const FrameHandling& handling, const Start& start) {
    if (step == SearchStep::Far || !start.motion.onALine || !handling.KeepsState(step) ||
        !Expanded(mjd)) {
      return mjd;
    }
    const double days = StepDays(step);
    const long most = static_cast<long>((PROBE_MOST_DAYS - std::fabs(mjd - near_->mjd)) / days);
    const long ahead = std::lround((mjd - start.end.mjd) / days);
    const EclipseFrame& from = start.frame;
    const double vx = start.motion.dx, vy = start.motion.dy, v2 = vx * vx + vy * vy;
    if (!(v2 > 0)) return mjd;
    const double nearest = -(from.dx * vx + from.dy * vy) / v2;
    const double missX = from.dx + vx * nearest, missY = from.dy + vy * nearest;
    const double miss = std::sqrt(missX * missX + missY * missY);
    const double fall = RISE_FALL_PER_DISCS * mirato::MotionPerStep(step).discs;
    const double before =
        std::clamp(nearest - fall * miss / v2 - 1, 0.0, static_cast<double>(most));
    long judged = static_cast<long>(before);
    while (judged > ahead) {
      const double at = AdvancedBy(mjd, step, judged - ahead);
      const std::optional<FrameProbe> end = Probe(at, step);
      if (!end) break;
      const SpanEnd lastEnd = EndOf(end->frame, at, end->uncertainty, true);
      const std::optional<FrameSpanBox> box =
          kind_ == EclipseKind::Solar
              ? SolarFrameSpanBetween(*near_, sunOver_, start.end, lastEnd, longitude_, latitude_)
              : LunarFrameSpanBetween(*near_, sunOver_, start.end, lastEnd);
      if (box && SpanKeeps(*box, step, handling)) return at;
      judged = ahead + (judged - ahead) / 2;
    }
    return mjd;
  }

  // A span moved over: the probe of its last frame, and that frame's instant.
  struct Spanned {
    FrameProbe end;
    double last;
  };

  // From mjd on, frames taking the step given: as many at once as the box between `start` (the
  // frame or probe before mjd, `from` its frame) and the probe of the span's last frame shows to
  // be handled as `from`: the span as long as the predicted box keeps the handling, or two
  // thirds of that where the box between the ends does not (a box that fails mostly fails only
  // near the span's end). Nothing where no span of two frames or more keeps it.
  std::optional<Spanned> SpanOn(double mjd, SearchStep step, const FrameHandling& handling,
                                const Start& start) {
    if (step == SearchStep::Far || !handling.KeepsState(step) || !Expanded(mjd)) {
      return std::nullopt;
    }
    // The frame found beyond a threshold right after the last span: no span starts with it.
    if (beyond_ && beyond_->mjd == mjd && beyond_->step == step && beyond_->centre == near_->mjd) {
      return std::nullopt;
    }
    const double days = StepDays(step);
    const long most = static_cast<long>((PROBE_MOST_DAYS - std::fabs(mjd - near_->mjd)) / days);
    if (most < 2) return std::nullopt;
    const EclipseFrame& from = start.frame;
    const long ahead = std::lround((mjd - start.end.mjd) / days);
    // To a little short of where the line before `start` passes a threshold; but the observer's
    // line curves too fast over hours for that, and the boxes on it widened by a share of the way
    // are tried instead; off a line, all the expansion reaches.
    long frames = most;
    if (start.motion.onALine) {
      const bool curves = step == SearchStep::Hour && centre_ == FrameCentre::Observer;
      const double steps =
          StepsToFirstLevel(from, start.motion.dx, start.motion.dy, step, handling) *
          (1 - (curves ? CURVED_LINE_SHARE : STRAIGHT_LINE_SHARE));
      if (steps < static_cast<double>(ahead + most)) {
        frames = static_cast<long>(std::ceil(steps)) - ahead;
      }
    }
    // An end tried before beyond a threshold, and beyond mjd: first up to it again.
    if (failed_ && failed_->step == step && failed_->centre == near_->mjd && failed_->mjd > mjd) {
      const long toFailed = std::lround((failed_->mjd - mjd) / days) + 1;
      if (toFailed <= most) frames = toFailed;
      failed_.reset();
    }
    while (frames >= 2) {
      const double last = AdvancedBy(mjd, step, frames - 1);
      const std::optional<FrameProbe> end = Probe(last, step);
      if (!end) {
        frames /= 2;
        continue;
      }
      // An end beyond a threshold of the handling: the last frame before the threshold, sought
      // by the margins of probes between the start and this end, is the next end tried.
      if (const std::optional<SpanLevel> level =
              FirstLevelPassed(from, end->frame, step, handling)) {
        if (!failed_ || failed_->mjd < last || failed_->centre != near_->mjd) {
          failed_ = Failed{last, step, near_->mjd};
        }
        frames = LastBefore(*level, start, mjd, ahead, frames, *end, step) - ahead + 1;
        continue;
      }
      const SpanEnd lastEnd = EndOf(end->frame, last, end->uncertainty, true);
      const std::optional<FrameSpanBox> box =
          kind_ == EclipseKind::Solar
              ? SolarFrameSpanBetween(*near_, sunOver_, start.end, lastEnd, longitude_, latitude_)
              : LunarFrameSpanBetween(*near_, sunOver_, start.end, lastEnd);
      if (box && SpanKeeps(*box, step, handling)) {
        return Spanned{*end, last};
      }
      frames = frames * 2 / 3;
    }
    return std::nullopt;
  }

  // The step (from `start`, the frame at mjd `ahead` steps after it) of the last frame before
  // the span passes `level`, `end` the probe of a frame beyond it `frames` - 1 steps after mjd:
  // regula falsi on the probes' margins, the end kept halved where it stays (Illinois).
  long LastBefore(const SpanLevel& level, const Start& start, double mjd, long ahead, long frames,
                  const FrameProbe& end, SearchStep step) {
    long lo = 0, hi = ahead + frames - 1;
    double loMargin = level.MarginOf(start.frame), hiMargin = level.MarginOf(end.frame);
    int side = 0;
    while (hi - lo > 1) {
      const double share = std::clamp(loMargin / (loMargin - hiMargin), 0.0, 1.0);
      long k = lo + static_cast<long>(static_cast<double>(hi - lo) * share);
      k = std::clamp(k, std::max(lo + 1, ahead), hi - 1);
      if (k >= hi) break;
      const std::optional<FrameProbe> probe = Probe(AdvancedBy(mjd, step, k - ahead), step);
      if (!probe) break;
      // Kept only where the full frame surely keeps it, the probe's uncertainty taken off.
      const double margin =
          level.MarginOf(probe->frame) - level.Uncertainty(probe->frame, probe->uncertainty);
      if (margin > 0) {
        lo = k;
        loMargin = margin;
        if (side == 1) hiMargin /= 2;
        side = 1;
      } else {
        hi = k;
        hiMargin = margin;
        if (side == -1) loMargin /= 2;
        side = -1;
      }
    }
    if (hi == lo + 1 && hi < ahead + frames - 1) {
      beyond_ = Failed{AdvancedBy(mjd, step, hi - ahead), step, near_->mjd};
    }
    return lo;
  }

  EclipseKind kind_;
  FrameCentre centre_;
  double longitude_, latitude_;
  std::optional<JointSeries> series_;
  double seriesMjd_ = 0;
  std::optional<SumsExpansion> near_;
  SunOverReach sunOver_{};  // the Sun over the expansion's reach
  EclipseFrame frame_{};
  MoonAndSun bodies_{};
  std::optional<Earlier> earlier_;
  // The farthest end of the spans tried lately that did not keep the handling, with its step and
  // the centre of its expansion.
  struct Failed {
    double mjd;
    SearchStep step;
    double centre;
  };
  std::optional<Failed> failed_;
  // The first frame beyond the threshold of the last span's end, as probed.
  std::optional<Failed> beyond_;
  // The last probes made, each at its instant, on the expansion of its centre.
  struct KeptProbe {
    std::optional<FrameProbe> probe;
    double mjd, centre;
    bool withCentre;
  };
  static constexpr int KEPT_PROBES = 8;
  KeptProbe keptProbes_[KEPT_PROBES]{};
  int nextKept_ = 0;
};

class FastSource final : public FrameSource {
 public:
  std::unique_ptr<FrameStepper> Stepper(EclipseKind kind, const AppState& state) const override {
    return std::make_unique<FastStepper>(kind, state.observerLongitude, state.observerLatitude);
  }
};

}  // namespace

const FrameSource& FastFrames() {
  static const FastSource source;
  return source;
}

}  // namespace mirato

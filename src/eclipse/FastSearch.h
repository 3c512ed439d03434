#pragma once
// What the fast eclipse search keeps from frame to frame: the series of the frame it computed in
// full last (and their expansion, made when a probe first asks for it), the geocentric bodies of
// that frame, and the frame computed or probed before the current one, for the line through
// both (UnchangedFrames::After). Every search (the lists, the simulations, the charts) moves
// over frames and probes through it.
#include <optional>

#include "eclipse/FrameProbe.h"
#include "eclipse/SearchSteps.h"
#include "eclipse/UnchangedFrames.h"
#include "ephemeris/JointSeries.h"
#include "ephemeris/SumsExpansion.h"
#include "state/AppState.h"

namespace mirato {

using ProbeFunction = std::optional<FrameProbe> (*)(const AppState& state,
                                                    const SumsExpansion& near, double mjd);

class FastSearch {
 public:
  explicit FastSearch(FrameCentre centre) : centre_(centre) {}

  // The series at mjd, for the frame computed in full there.
  JointSeries& SeriesAt(double mjd);
  // The geocentric bodies that frame is made from (its geometry fills them in).
  MoonAndSun* Bodies() { return &bodies_; }

  // After the frame computed in full at mjd (offsets not floored), followed by a step of the
  // kind: what keeps the frames after it unchanged, on the line through it and the frame before.
  // It becomes the frame before the next.
  UnchangedFrames AfterComputed(const EclipseFrame& frame, double mjd, SearchStep step);

  // The probes from mjd on: while the probe of the frame at mjd shows that the full frame would
  // only be stepped past, handled as the probe is (every threshold of its handling farther than
  // the probe's uncertainty), mjd moves on as from that frame, by the step stepAfter(probe's
  // frame) and the frames that keep the thresholds keep(UnchangedFrames&) names. A search whose
  // state changes with the kind of step says by keepsState(step) whether the state after that
  // step is the one the thresholds were named in. Returns at the first frame that must be
  // computed in full (mjd left there). Nothing of a probe is stored.
  template <class StepAfter, class Keep, class KeepsState>
  void ProbeOn(ProbeFunction probeAt, const AppState& state, double& mjd, StepAfter stepAfter,
               Keep keep, KeepsState keepsState) {
    for (;;) {
      const std::optional<FrameProbe> probe = Probe(probeAt, state, mjd);
      if (!probe) return;
      const SearchStep step = stepAfter(probe->frame);
      if (!keepsState(step)) return;
      UnchangedFrames unchanged = AfterProbe(*probe, mjd, step);
      keep(unchanged);
      if (!unchanged.HoldsNow()) return;
      earlier_ = Earlier{probe->frame, mjd, probe->centre, probe->uncertainty};
      mjd = AdvancedBy(mjd + StepDays(step), step, unchanged.Count());
    }
  }

 private:
  struct Earlier {
    EclipseFrame frame;
    double mjd;
    CentreOffsets centre;
    FrameUncertainty uncertainty;
  };
  void FollowLine(UnchangedFrames& unchanged, const CentreOffsets& centreNow) const;
  // The probe of the frame at mjd from the expansion around the last frame computed in full;
  // nothing before the first such frame or where the probe gives nothing.
  std::optional<FrameProbe> Probe(ProbeFunction probeAt, const AppState& state, double mjd);
  // After a probe at mjd followed by a step of the kind, as AfterComputed (the probe becomes
  // the frame before the next only when it decides its frame).
  UnchangedFrames AfterProbe(const FrameProbe& probe, double mjd, SearchStep step) const;

  FrameCentre centre_;
  std::optional<JointSeries> series_;
  double seriesMjd_ = 0;
  std::optional<SumsExpansion> near_;
  MoonAndSun bodies_{};
  std::optional<Earlier> earlier_;
};

}  // namespace mirato

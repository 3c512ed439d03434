#pragma once
// The fast search's question after a computed frame: how many frames after it, each one step of
// the same kind further, are certain to be handled exactly as it was, so that the search may move
// mjd over them by the same additions without computing them. Each threshold a frame's handling
// compares with gives a margin; a frame j steps on has moved at most j times the bound of
// FrameMotion, so while that stays below every margin nothing can change.
#include "state/EclipseFrame.h"
#include "eclipse/SearchSteps.h"

namespace mirato {

// What a magnitude is measured in: the diameter of the eclipsed disc (the Sun's) or the Moon's.
enum class MagnitudeUnit { PrimaryDiameter, MoonDiameter };

class UnchangedFrames {
 public:
  // frame as computed (offsets not floored), at mjd, followed by steps of the kind given. A
  // 13-day step, or an instant where the bound does not hold, keeps no frame unchanged.
  UnchangedFrames(const EclipseFrame& frame, double mjd, SearchStep step);

  // The Moon stays outside the approach zone (0 < dx < 200, -150 < dy < 150).
  UnchangedFrames& OutsideApproachZone();
  // It stays inside the search box of the lists (on the floored offsets: -250 <= dx <= 250,
  // -200 <= dy <= 200).
  UnchangedFrames& InsideSearchBox();
  // The step after each frame stays of this kind, from the offsets as computed, or from the
  // floored offsets; minuteRadiusSquared 0 for a search without minute steps.
  UnchangedFrames& SameStep(double minuteRadiusSquared, bool floored);
  // The discs stay apart (magnitude below 0).
  UnchangedFrames& DiscsApart();
  // The raw magnitude stays below (not above) level, or at or above it.
  UnchangedFrames& MagnitudeBelow(double level, MagnitudeUnit unit);
  UnchangedFrames& MagnitudeAtOrAbove(double level, MagnitudeUnit unit);

  // How many frames after this one keep everything named.
  long Count() const;

 private:
  void Keep(double margin, double perStep);
  // The separation at which the raw magnitude is level, and the bound on its change per step.
  double SeparationAtMagnitude(double level, MagnitudeUnit unit) const;
  double MagnitudeSeparationPerStep(double level) const;

  EclipseFrame frame_;
  double separation_;
  SearchStep step_;
  bool holds_;
  double offsetPerStep_;
  double discsPerStep_;
  double frames_;
};

// The fast search's move: mjd advanced by the given number of further steps of the kind, each
// the same addition the search itself makes.
double AdvancedBy(double mjd, SearchStep step, long steps);

}  // namespace mirato

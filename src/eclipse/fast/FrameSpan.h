#pragma once
// Where every frame over a span of instants lies: a box of the offsets and the ranges of the two
// radii that hold the full frame at any instant of the span, from the offsets at its two ends and
// their rates over it, from the bodies' series sums expanded around a frame computed in full
// (SumsExpansion). Where the whole box keeps a search's handling, the frames at the instants of
// the span are handled as the frame before them, and the fast search moves over all of them at
// once: the runs of hourly frames of an approach, the minutes before a contact and the rise to
// the greatest magnitude. The derivation is in FrameSpan.cpp.
#include <limits>
#include <optional>

#include "eclipse/FrameHandling.h"
#include "eclipse/FrameThresholds.h"
#include "eclipse/SearchSteps.h"
#include "ephemeris/SumsExpansion.h"

namespace mirato {

struct FrameSpanBox {
  OffsetsRange offsets;  // of dx and dy as computed, and of the separation
  double primaryLow, primaryHigh, moonLow, moonHigh;  // the radii
  // For a box between two ends: the fastest the expansion's separation grows over the span
  // (arcminutes a day; where it falls throughout, negative), and how far the full frames' offsets
  // lie from the expansion's. A box without them tells no rise.
  double separationRateHigh = std::numeric_limits<double>::infinity();
  double shift = std::numeric_limits<double>::infinity();
  // And the separation of the floored offsets, where the box tells it closer than its corners.
  double flooredSeparationLow = 0;
  double flooredSeparationHigh = std::numeric_limits<double>::infinity();
};

// One end of a span as the boxes between two ends take it: the offsets at an instant, as the
// expansion gives them (a probe's on it) or within fromTheFrame of the full frame's there.
struct SpanEnd {
  double mjd;
  double dx, dy;
  bool ofTheExpansion;
  double fromTheFrame;
};

// The Sun over all the expansion's reach (PROBE_MOST_DAYS either side of its centre), formed once
// for the boxes between two ends on it: the ranges of its right ascension's and declination's
// rates (radians a day), of its distance and its part in the equator's plane, and the bounds of
// its direction's shift from the expansion's (radians); valid false where none holds.
struct SunOverReach {
  double raRateLow, raRateHigh, decRateLow, decRateHigh;
  double distanceLow, distanceHigh, horizontalLow;
  double raShift, decShift;
  bool valid;
};
SunOverReach SunOverTheReach(const SumsExpansion& near);

// The boxes of the frames at the instants from first's to last's (both within PROBE_MOST_DAYS of
// the expansion's centre), narrowed by the offsets at both ends: each offset and the separation
// within its rate's reach of both ends (the rates from the expansion's derivatives over the span,
// the Sun's over the whole reach), so that where one moves one way it lies between its values at
// the ends.
std::optional<FrameSpanBox> SolarFrameSpanBetween(const SumsExpansion& near,
                                                  const SunOverReach& sun, const SpanEnd& first,
                                                  const SpanEnd& last, double longitude,
                                                  double latitude);
std::optional<FrameSpanBox> LunarFrameSpanBetween(const SumsExpansion& near,
                                                  const SunOverReach& sun, const SpanEnd& first,
                                                  const SpanEnd& last);

// Whether every frame in the box is handled as the handling names, each taking `step` (an hour or
// a minute, the search's state kept), far from the offsets' wrap. A rise only a box between two
// ends tells: where the separation falls each step by more than the full frames may stray from the
// expansion's and the radii may make up, the raw magnitude rises from each frame to the next.
bool SpanKeeps(const FrameSpanBox& box, SearchStep step, const FrameHandling& handling);

}  // namespace mirato

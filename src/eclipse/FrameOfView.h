#pragma once
// The frame an eclipse display computes at mjd, in the one form every search takes it: the solar
// frame for the state's observer, the lunar frame (geocentric, no observer).
#include "state/AppState.h"
#include "eclipse/EclipseGeometry.h"

namespace mirato {

inline EclipseFrame SolarFrameAt(const AppState& state, double mjd) {
  return taiyou(mjd, state.observerLongitude, state.observerLatitude);
}

inline EclipseFrame LunarFrameAt(const AppState&, double mjd) { return tuki(mjd); }

// The same without the local time, for the fast search's frames whose time nobody reads, with the
// geocentric bodies they were made from.
inline EclipseFrame SolarGeometryAt(const AppState& state, double mjd, MoonAndSun* bodies) {
  return SolarFrameGeometry(mjd, state.observerLongitude, state.observerLatitude, bodies);
}

inline EclipseFrame LunarGeometryAt(const AppState&, double mjd, MoonAndSun* bodies) {
  return LunarFrameGeometry(mjd, bodies);
}

}  // namespace mirato

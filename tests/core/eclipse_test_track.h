#pragma once
// A Moon on a known track past a fixed disc, for the tests of the eclipse searches: the searches
// take it in place of the ephemeris, through the frame function of their style. The track gives
// the offsets at each instant; radii, magnitude and local time follow as in the real frames.
#include <cmath>
#include <functional>
#include <vector>

#include "state/AppState.h"
#include "eclipse/EclipseGeometry.h"

namespace mirato::testing_eclipse {

struct Offsets {
  double dx = 0;
  double dy = 0;
};

struct TestTrack {
  std::function<Offsets(double mjd)> offsets;
  double primaryRadius = 15;  // arcminutes
  double moonRadius = 15;
  double (*rawMagnitude)(const EclipseFrame&) = RawSolarMagnitude;
  std::vector<double> asked;         // the instant of every frame a search asked for, in order
  std::vector<EclipseFrame> frames;  // and the frames it got

  EclipseFrame At(double mjd) {
    const Offsets o = offsets(mjd);
    EclipseFrame f;
    f.dx = o.dx;
    f.dy = o.dy;
    f.primaryRadius = primaryRadius;
    f.moonRadius = moonRadius;
    f.magnitude = TruncatedMagnitude(rawMagnitude(f));
    f.localTime = SplitLocalTime(mjd);
    asked.push_back(mjd);
    frames.push_back(f);
    return f;
  }
};

// The track the frame function below reads; a test sets it for the time it runs a search.
inline TestTrack* currentTrack = nullptr;

inline EclipseFrame TrackFrameAt(const AppState&, double mjd) { return currentTrack->At(mjd); }

// Sets the current track for the life of the object.
class UseTrack {
 public:
  explicit UseTrack(TestTrack& track) { currentTrack = &track; }
  ~UseTrack() { currentTrack = nullptr; }
  UseTrack(const UseTrack&) = delete;
  UseTrack& operator=(const UseTrack&) = delete;
};

// A Moon passing the disc once a lunation (29.5 days), west to east at `rate` arcminutes a day
// (720: half an arcminute a minute), dx 0 at newMoon + n * 29.5 days; dy of pass n as a function
// of the pass and of dx.
inline std::function<Offsets(double)> Lunations(double newMoon, double rate,
                                                std::function<double(int pass, double dx)> dyOf) {
  return [=](double mjd) {
    constexpr double period = 29.5;
    const int pass = static_cast<int>(std::floor((mjd - newMoon) / period + 0.5));
    const double dx = -rate * (mjd - (newMoon + pass * period));
    return Offsets{dx, dyOf(pass, dx)};
  };
}

}  // namespace mirato::testing_eclipse

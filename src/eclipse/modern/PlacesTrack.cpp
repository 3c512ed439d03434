#include "eclipse/modern/PlacesTrack.h"

#include <cmath>

#include "ephemeris/modern/ModernConstants.h"

namespace mirato::modern {
namespace {

// (-1)^j C(n - 1, j): the barycentric weights of n equally spaced nodes, for n = 3, 5, 7.
constexpr std::array<double, PlacesTrack::NODES> WEIGHTS_OF[] = {
    {1, -2, 1}, {1, -4, 6, -4, 1}, {1, -6, 15, -20, 15, -6, 1}};

// The sidereal time's advance over a day of UT, radians.
constexpr double SIDEREAL_ADVANCE_PER_DAY = TWO_PI * 1.00273790935;

PlaceStatus Worse(PlaceStatus a, PlaceStatus b) {
  const auto rank = [](PlaceStatus s) {
    return s == PlaceStatus::Computed ? 0 : s == PlaceStatus::Extrapolated ? 1 : 2;
  };
  return rank(a) >= rank(b) ? a : b;
}

}  // namespace

void PlacesTrack::SetNode(int j, const ApparentPlaces& p) {
  status_ = Worse(status_, p.status);
  sun_[j] = p.sun.position;
  moon_[j] = p.moon.position;
  double theta = p.greenwichApparentSiderealTime;
  if (j > 0) {
    // The turn that puts it nearest the expected advance from the node before.
    const double expected = siderealTime_[j - 1] + SIDEREAL_ADVANCE_PER_DAY * step_;
    theta += TWO_PI * std::round((expected - theta) / TWO_PI);
  }
  siderealTime_[j] = theta;
}

PlacesTrack::PlacesTrack(double jdCentre, const Ephemeris& ephemeris,
                         const ApparentPlaces* centreWhenKnown)
    : begin_(jdCentre - HALF_SPAN_DAYS), step_(2 * HALF_SPAN_DAYS / (NODES - 1)), nodes_(NODES) {
  for (int j = 0; j < NODES; ++j) {
    const bool centre = j == NODES / 2;
    SetNode(j, centre && centreWhenKnown != nullptr
                   ? *centreWhenKnown
                   : ephemeris.PlacesAt(centre ? jdCentre : begin_ + j * step_));
  }
}

PlacesTrack PlacesTrack::Window(double jdCentre, const Ephemeris& ephemeris) {
  constexpr double STEP = 2 * WINDOW_HALF_SPAN_DAYS / (WINDOW_NODES - 1);
  PlacesTrack track(jdCentre - WINDOW_HALF_SPAN_DAYS, STEP, WINDOW_NODES);
  for (int j = 0; j < WINDOW_NODES; ++j) {
    track.SetNode(j,
                  ephemeris.PlacesAt(j == WINDOW_NODES / 2 ? jdCentre : track.begin_ + j * STEP));
  }
  return track;
}

PlacesTrack PlacesTrack::CoarseWindow(const ApparentPlaces& begin, const ApparentPlaces& centre,
                                      const ApparentPlaces& end) {
  PlacesTrack track(begin.jdUt, centre.jdUt - begin.jdUt, 3);
  track.SetNode(0, begin);
  track.SetNode(1, centre);
  track.SetNode(2, end);
  return track;
}

PlacesTrack::Weights PlacesTrack::WeightsAt(double jd) const {
  const std::array<double, NODES>& nodeWeights = WEIGHTS_OF[(nodes_ - 3) / 2];
  Weights weights{};
  const double x = (jd - begin_) / step_;
  double sum = 0;
  for (int j = 0; j < nodes_; ++j) {
    const double offset = x - j;
    if (offset == 0) {
      weights.fill(0);
      weights[j] = 1;
      return weights;
    }
    weights[j] = nodeWeights[j] / offset;
    sum += weights[j];
  }
  for (int j = 0; j < nodes_; ++j) weights[j] /= sum;
  return weights;
}

Vector3 PlacesTrack::Combined(const Weights& weights,
                              const std::array<Vector3, NODES>& values) const {
  Vector3 v{0, 0, 0};
  for (int j = 0; j < nodes_; ++j) {
    v.x += weights[j] * values[j].x;
    v.y += weights[j] * values[j].y;
    v.z += weights[j] * values[j].z;
  }
  return v;
}

// About the first node, so that the sum does not lose digits to whole turns.
double PlacesTrack::CombinedSiderealTime(const Weights& weights) const {
  double theta = 0;
  for (int j = 0; j < nodes_; ++j) theta += weights[j] * (siderealTime_[j] - siderealTime_[0]);
  return siderealTime_[0] + theta;
}

Vector3 PlacesTrack::Sun(double jd) const { return Combined(WeightsAt(jd), sun_); }
Vector3 PlacesTrack::Moon(double jd) const { return Combined(WeightsAt(jd), moon_); }
double PlacesTrack::SiderealTime(double jd) const { return CombinedSiderealTime(WeightsAt(jd)); }

PlacesTrack::Point PlacesTrack::At(double jd) const {
  const Weights weights = WeightsAt(jd);
  return {Combined(weights, sun_), Combined(weights, moon_), CombinedSiderealTime(weights)};
}

}  // namespace mirato::modern

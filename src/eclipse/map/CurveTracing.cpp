#include "eclipse/map/CurveTracing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "eclipse/modern/Discs.h"
#include "eclipse/modern/RootFinding.h"
#include "ephemeris/modern/ModernConstants.h"

namespace mirato::map {

namespace {

using modern::Cross;
using modern::Dot;
using modern::Length;

constexpr double AXIS_RATIO = 1 - modern::EARTH_FLATTENING;
// An instant counts in a step's length as Earth radii at this many a day. The shadow draws the
// curves at up to an Earth radius an hour, so the places weigh the more; the instants part the
// points of a curve that passes one place twice.
constexpr double TIME_SCALE = 4;
// The longest step (40 km), the first, the shortest (some 0.6 m).
constexpr double MOST_STEP = 40 / modern::EARTH_EQUATORIAL_RADIUS_KM;
constexpr double FIRST_STEP = MOST_STEP / 8;
constexpr double LEAST_STEP = 1e-7;
// The tangent may turn by this much in a step, radians: the chord then strays from the curve by
// less than a hundredth of the step.
constexpr double MOST_TURN = 0.06;
constexpr double PLACE_DERIVATIVE_STEP = 1e-7;
// Newton's method has converged where its correction is this small (6 mm), or where it no longer
// shrinks below NOISE: an instant's last bit (a Julian Day's, some 40 us) is some 1e-8 of an
// Earth radius.
constexpr double CONVERGED = 1e-9;
constexpr double NOISE = 1e-7;
// A correction this large has left the curve for another.
constexpr double WANDERED = 0.05;
constexpr int NEWTON_ROUNDS = 8;
constexpr int MOST_STEPS = 4000;
// A seed this near a traced curve (some 13 km, with the instant) lies on it.
constexpr double SEED_COVERED = 2e-3;
// A curve that comes back this near its first point has closed.
constexpr double CLOSED = SEED_COVERED / 4;
// Where a curve ends or a label changes, the place along the step, as a share of it.
constexpr double EDGE_TOLERANCE = 1e-9;

// A point of the curve: the place's direction q on the sphere (x, y, z / b) of the ellipsoid,
// and the instant.
struct Point {
  Vector3 q;
  double jd;
};

// A direction from a point: dq in space, dt in Earth radii (TIME_SCALE a day).
struct Direction {
  Vector3 dq;
  double dt;
};

Vector3 Normalised(const Vector3& v) {
  const double n = Length(v);
  return {v.x / n, v.y / n, v.z / n};
}

Vector3 Plus(const Vector3& a, double s, const Vector3& b) {
  return {a.x + s * b.x, a.y + s * b.y, a.z + s * b.z};
}

EarthPoint PlaceOf(const Point& p) { return {p.q.x, p.q.y, AXIS_RATIO * p.q.z}; }

Point PointOf(const LocusPoint& p) {
  return {Normalised({p.place.x, p.place.y, p.place.z / AXIS_RATIO}), p.jd};
}

Point Moved(const Point& p, const Direction& d, double step) {
  return {Normalised(Plus(p.q, step, d.dq)), p.jd + step * d.dt / TIME_SCALE};
}

double Along(const Direction& d, const Point& from, const Point& to) {
  return Dot(d.dq, modern::Difference(to.q, from.q)) + d.dt * TIME_SCALE * (to.jd - from.jd);
}

double Apart(const Point& a, const Point& b) {
  const Vector3 d = modern::Difference(a.q, b.q);
  const double t = TIME_SCALE * (a.jd - b.jd);
  return std::sqrt(Dot(d, d) + t * t);
}

// The distance from p to the segment from a to b, in the same measure.
double ApartFromSegment(const Point& p, const Point& a, const Point& b) {
  const Vector3 ab = modern::Difference(b.q, a.q), ap = modern::Difference(p.q, a.q);
  const double abt = TIME_SCALE * (b.jd - a.jd), apt = TIME_SCALE * (p.jd - a.jd);
  const double length2 = Dot(ab, ab) + abt * abt;
  const double s = length2 > 0 ? std::clamp((Dot(ap, ab) + apt * abt) / length2, 0.0, 1.0) : 0.0;
  const Vector3 off = Plus(ap, -s, ab);
  const double t = apt - s * abt;
  return std::sqrt(Dot(off, off) + t * t);
}

// The conditions near a point as linear functions of the moves along two directions e1, e2 on the
// sphere (radians) and of the instant (TIME_SCALE a day).
struct Linear {
  double value[2];
  double row[2][3];
  Vector3 e1, e2;
};

// x of m x = r by Cramer's rule; nothing where m is singular.
std::optional<std::array<double, 3>> Solved(const double m[3][3], const double r[3]) {
  const auto det = [](const double a[3], const double b[3], const double c[3]) {
    return a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
           a[2] * (b[0] * c[1] - b[1] * c[0]);
  };
  const double d = det(m[0], m[1], m[2]);
  if (!(std::fabs(d) > 0)) return std::nullopt;
  std::array<double, 3> x{};
  for (int k = 0; k < 3; ++k) {
    double a[3][3];
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) a[i][j] = j == k ? r[i] : m[i][j];
    }
    x[k] = det(a[0], a[1], a[2]) / d;
  }
  return x;
}

struct Run {
  std::vector<Point> points;
  std::vector<int> labels;  // of each point; -1 where one changes there
  bool closed = false;
};

class Tracer {
 public:
  Tracer(const modern::PlacesTrack& track, const Locus& locus, double jdBegin, double jdEnd)
      : track_(track), locus_(locus), jdBegin_(jdBegin), jdEnd_(jdEnd) {}

  Linear LinearAt(const Point& p) const {
    const ShadowInstant instant(track_, p.jd);
    Linear l{};
    const Vector3 axis = std::fabs(p.q.z) < 0.9 ? Vector3{0, 0, 1} : Vector3{1, 0, 0};
    l.e1 = Normalised(Cross(axis, p.q));
    l.e2 = Cross(p.q, l.e1);
    const EarthPoint place = PlaceOf(p);
    const EarthPoint east = PlaceOf({Normalised(Plus(p.q, PLACE_DERIVATIVE_STEP, l.e1)), p.jd});
    const EarthPoint north = PlaceOf({Normalised(Plus(p.q, PLACE_DERIVATIVE_STEP, l.e2)), p.jd});
    for (int k = 0; k < 2; ++k) {
      const Condition& c = k == 0 ? locus_.first : locus_.second;
      const ShadowInstant::ValueAndRate v = instant.WithRate(c, place);
      l.value[k] = v.value;
      l.row[k][0] = (instant.Value(c, east) - v.value) / PLACE_DERIVATIVE_STEP;
      l.row[k][1] = (instant.Value(c, north) - v.value) / PLACE_DERIVATIVE_STEP;
      l.row[k][2] = v.rate / TIME_SCALE;
    }
    return l;
  }

  static Direction TangentOf(const Linear& l) {
    const Vector3 t = Normalised(
        Cross({l.row[0][0], l.row[0][1], l.row[0][2]}, {l.row[1][0], l.row[1][1], l.row[1][2]}));
    return {Plus(Vector3{t.x * l.e1.x, t.x * l.e1.y, t.x * l.e1.z}, t.y, l.e2), t.z};
  }

  // The point of the curve in the plane through `anchor` at right angles to d, by Newton's
  // method from p.
  std::optional<Point> Corrected(Point p, const Direction& d, const Point& anchor) const {
    double last = WANDERED;
    for (int round = 0; round < NEWTON_ROUNDS; ++round) {
      const Linear l = LinearAt(p);
      const double m[3][3] = {{l.row[0][0], l.row[0][1], l.row[0][2]},
                              {l.row[1][0], l.row[1][1], l.row[1][2]},
                              {Dot(d.dq, l.e1), Dot(d.dq, l.e2), d.dt}};
      const double r[3] = {-l.value[0], -l.value[1], -Along(d, anchor, p)};
      const std::optional<std::array<double, 3>> x = Solved(m, r);
      if (!x) return std::nullopt;
      const double size = std::sqrt((*x)[0] * (*x)[0] + (*x)[1] * (*x)[1] + (*x)[2] * (*x)[2]);
      if (!(size < WANDERED)) return std::nullopt;
      p.q = Normalised(Plus(Plus(p.q, (*x)[0], l.e1), (*x)[1], l.e2));
      p.jd += (*x)[2] / TIME_SCALE;
      if (size < CONVERGED || (size < NOISE && size > last / 2)) return p;
      last = size;
    }
    return std::nullopt;
  }

  std::optional<Point> OnCurveAt(const Point& from, const Direction& d, double step) const {
    if (step == 0) return from;
    const Point guess = Moved(from, d, step);
    return Corrected(guess, d, guess);
  }

  // The least of the inside conditions (the instant's range among them), negative outside.
  double Inside(const Point& p) const {
    double least = std::min(p.jd - jdBegin_, jdEnd_ - p.jd);
    if (locus_.inside.empty()) return least;
    const ShadowInstant instant(track_, p.jd);
    for (const Condition& c : locus_.inside) least = std::min(least, instant.Value(c, PlaceOf(p)));
    return least;
  }

  int LabelOf(const Point& p) const {
    if (locus_.labels.empty()) return 0;
    const ShadowInstant instant(track_, p.jd);
    int label = 0;
    for (size_t k = 0; k < locus_.labels.size(); ++k) {
      if (instant.Value(locus_.labels[k], PlaceOf(p)) > 0) label |= 1 << k;
    }
    return label;
  }

  // Along the step from `from` (where f is positive) to `step` (where it is not), the point of
  // the curve where f changes sign, and its share of the step.
  std::pair<double, Point> Edge(const Point& from, const Direction& d, double step,
                                const std::function<double(const Point&)>& f) const {
    const auto along = [&](double s) {
      const std::optional<Point> p = OnCurveAt(from, d, s);
      return p ? f(*p) : -1.0;
    };
    const double s = modern::RootBetween(along, 0, step, EDGE_TOLERANCE * step);
    // The side where f is positive, so that a curve's last point is still inside.
    for (double at : {s, s - EDGE_TOLERANCE * step, 0.0}) {
      const std::optional<Point> p = OnCurveAt(from, d, std::max(at, 0.0));
      if (p && (at <= 0 || f(*p) >= 0)) return {std::max(at, 0.0), *p};
    }
    return {0, from};
  }

  // The curve from start along d until it ends, closes or can go no further.
  Run Follow(const Point& start, Direction d) const {
    Run run{{start}, {LabelOf(start)}, false};
    Point at = start;
    double step = FIRST_STEP, travelled = 0;
    for (int n = 0; n < MOST_STEPS && step >= LEAST_STEP; ++n) {
      std::optional<Point> next = OnCurveAt(at, d, step);
      if (!next) {
        step /= 2;
        continue;
      }
      Direction turned = TangentOf(LinearAt(*next));
      if (Dot(turned.dq, d.dq) + turned.dt * d.dt < 0) {
        turned = {{-turned.dq.x, -turned.dq.y, -turned.dq.z}, -turned.dt};
      }
      const double turn = std::acos(std::min(1.0, Dot(turned.dq, d.dq) + turned.dt * d.dt));
      const double moved = Apart(at, *next);
      if ((turn > MOST_TURN || moved > 2 * step) && step > 2 * LEAST_STEP) {
        step /= 2;
        continue;
      }
      double reach = step;
      const bool ends = !(Inside(*next) > 0);
      if (ends) {
        std::tie(reach, *next) = Edge(at, d, step, [&](const Point& p) { return Inside(p); });
      }
      const int label = LabelOf(*next), before = run.labels.back();
      // Where a label changes within the step, the points where it does, in their order.
      std::vector<std::pair<double, Point>> changes;
      for (size_t k = 0; k < locus_.labels.size(); ++k) {
        if (((label ^ before) >> k & 1) == 0) continue;
        const double sign = (before >> k & 1) ? 1 : -1;
        const auto f = [&](const Point& p) {
          return sign * ShadowInstant(track_, p.jd).Value(locus_.labels[k], PlaceOf(p));
        };
        changes.push_back(Edge(at, d, reach, f));
      }
      std::sort(changes.begin(), changes.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
      for (const auto& [share, change] : changes) {
        run.points.push_back(change);
        run.labels.push_back(-1);
      }
      travelled += moved;
      if (travelled > 4 * CLOSED && ApartFromSegment(start, at, *next) < CLOSED) {
        // A label that differs here from the first point's changes on the way back to it (the
        // first point stands where it changes, as a seed may): the loop is cut there too.
        const bool cut = label != run.labels.front();
        if (cut) run.labels.front() = -1;
        run.points.push_back(start);
        run.labels.push_back(run.labels.front());
        run.closed = true;
        return run;
      }
      run.points.push_back(*next);
      run.labels.push_back(label);
      if (ends) return run;
      at = *next;
      d = turned;
      if (turn < MOST_TURN / 2) step = std::min(1.5 * step, MOST_STEP);
    }
    return run;
  }

 private:
  const modern::PlacesTrack& track_;
  const Locus& locus_;
  double jdBegin_, jdEnd_;
};

bool Covered(const Point& p, const std::vector<Run>& curves) {
  for (const Run& run : curves) {
    for (size_t k = 0; k + 1 < run.points.size(); ++k) {
      if (ApartFromSegment(p, run.points[k], run.points[k + 1]) < SEED_COVERED) return true;
    }
  }
  return false;
}

// A whole curve cut where its labels change: each piece with the label of its inner points.
void AddPieces(const Run& curve, const Tracer& tracer, std::vector<TracedLine>& pieces) {
  std::vector<size_t> cuts;
  for (size_t k = 0; k < curve.points.size(); ++k) {
    if (curve.labels[k] < 0) cuts.push_back(k);
  }
  std::vector<Point> points = curve.points;
  std::vector<int> labels = curve.labels;
  if (curve.closed && !cuts.empty()) {
    // A loop runs from one cut round to it again.
    points.pop_back(), labels.pop_back();
    std::rotate(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(cuts[0]),
                points.end());
    std::rotate(labels.begin(), labels.begin() + static_cast<std::ptrdiff_t>(cuts[0]),
                labels.end());
    points.push_back(points.front()), labels.push_back(labels.front());
  }
  size_t from = 0;
  for (size_t k = 1; k < points.size(); ++k) {
    if (labels[k] >= 0 && k + 1 < points.size()) continue;
    TracedLine piece{-1, {}};
    for (size_t j = from; j <= k; ++j) {
      piece.line.points.push_back(GeoPointOf(PlaceOf(points[j])));
      piece.line.jd.push_back(points[j].jd);
      if (piece.label < 0) piece.label = labels[j];
    }
    if (piece.label < 0) {
      // Cut at both ends and nothing between: the label halfway along the chord.
      const Point& a = points[from];
      const Point& b = points[k];
      piece.label = tracer.LabelOf({Normalised(Plus(a.q, 1, b.q)), (a.jd + b.jd) / 2});
    }
    if (piece.line.jd.front() > piece.line.jd.back()) {
      std::reverse(piece.line.points.begin(), piece.line.points.end());
      std::reverse(piece.line.jd.begin(), piece.line.jd.end());
    }
    pieces.push_back(std::move(piece));
    from = k;
  }
}

}  // namespace

std::vector<TracedLine> TraceLocus(const modern::PlacesTrack& track, const Locus& locus,
                                   const std::vector<LocusPoint>& seeds, double jdBegin,
                                   double jdEnd) {
  const Tracer tracer(track, locus, jdBegin, jdEnd);
  std::vector<Run> curves;
  for (const LocusPoint& seed : seeds) {
    const Point first = PointOf(seed);
    if (Covered(first, curves)) continue;
    // The seed made exact at its instant.
    const std::optional<Point> start = tracer.Corrected(first, {{0, 0, 0}, 1}, first);
    if (!start || !(tracer.Inside(*start) > 0) || Covered(*start, curves)) continue;
    const Direction d = Tracer::TangentOf(tracer.LinearAt(*start));
    Run curve = tracer.Follow(*start, d);
    if (!curve.closed) {
      // Back from the seed; where that closes the curve, it holds all of it.
      Run back = tracer.Follow(*start, {{-d.dq.x, -d.dq.y, -d.dq.z}, -d.dt});
      std::reverse(back.points.begin(), back.points.end());
      std::reverse(back.labels.begin(), back.labels.end());
      if (!back.closed) {
        back.points.insert(back.points.end(), curve.points.begin() + 1, curve.points.end());
        back.labels.insert(back.labels.end(), curve.labels.begin() + 1, curve.labels.end());
      }
      curve = std::move(back);
    }
    if (curve.points.size() >= 2) curves.push_back(std::move(curve));
  }
  std::vector<TracedLine> pieces;
  for (const Run& curve : curves) AddPieces(curve, tracer, pieces);
  return pieces;
}

}  // namespace mirato::map

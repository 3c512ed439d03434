// Time of the eclipse frames and of the simulations' searches: one solar and one lunar frame (and
// the fast search's expansion and probe), and the whole of hikagami from the start-up of 2012
// (1 January, 0:00 local) to its first display (2012-04-21), and of gesshoku from 2012-04-08 to
// the display of 2012-05-06, drawing on a surface that paints nothing. The searches must stay
// well below what a click can wait for.
#include <benchmark/benchmark.h>

#include "state/AppState.h"
#include "constants/Constants.h"
#include "eclipse/EclipseGeometry.h"
#include "eclipse/EclipseViews.h"
#include "eclipse/fast/FrameProbe.h"
#include "eclipse/fast/FrameSpan.h"
#include "ephemeris/JointSeries.h"
#include "platform/CanvasBase.h"
#include "platform/recording/RecordingShell.h"
#include "time/Calendar.h"
#include "eclipse/fast/FastFrameSource.h"

namespace mirato {
namespace {

constexpr double ANNULAR_2012 = 56067 + 22.0 / 24 + 34.0 / 1440;  // local 2012-05-21 07:34
constexpr double TOTAL_2011 = 55905 + 14.0 / 24 + 32.0 / 1440;    // local 2011-12-10 23:32

void BM_SolarFrame(benchmark::State& state) {
  double mjd = ANNULAR_2012;
  const double longitude = TOKYO_LONGITUDE_DEGREES / DEG;
  const double latitude = TOKYO_LATITUDE_DEGREES / DEG;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mjd);
    benchmark::DoNotOptimize(taiyou(mjd, longitude, latitude));
  }
}
BENCHMARK(BM_SolarFrame);

void BM_LunarFrame(benchmark::State& state) {
  double mjd = TOTAL_2011;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mjd);
    benchmark::DoNotOptimize(tuki(mjd));
  }
}
BENCHMARK(BM_LunarFrame);

// What the fast search spends instead of a frame it only steps past: the expansion of the series
// of a frame computed in full (once for the probes near it) and one probe two hours from it.
void BM_SumsExpansion(benchmark::State& state) {
  double mjd = ANNULAR_2012;
  const JointSeries series(mjd);
  for (auto _ : state) {
    benchmark::DoNotOptimize(mjd);
    benchmark::DoNotOptimize(series.Expansion(mjd));
  }
}
BENCHMARK(BM_SumsExpansion);

void BM_SolarFrameProbe(benchmark::State& state) {
  const SumsExpansion near = JointSeries(ANNULAR_2012).Expansion(ANNULAR_2012);
  double mjd = ANNULAR_2012 + 2.0 / 24;
  const double longitude = TOKYO_LONGITUDE_DEGREES / DEG;
  const double latitude = TOKYO_LATITUDE_DEGREES / DEG;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mjd);
    benchmark::DoNotOptimize(SolarFrameProbe(near, mjd, longitude, latitude));
  }
}
BENCHMARK(BM_SolarFrameProbe);

// The box of the frames over a span of a day between two probes, two hours from the expansion's
// centre (the probes and the Sun over the reach made beforehand).
void BM_SolarFrameSpan(benchmark::State& state) {
  const SumsExpansion near = JointSeries(ANNULAR_2012).Expansion(ANNULAR_2012);
  const SunOverReach sun = SunOverTheReach(near);
  double mjd = ANNULAR_2012 + 2.0 / 24;
  const double longitude = TOKYO_LONGITUDE_DEGREES / DEG;
  const double latitude = TOKYO_LATITUDE_DEGREES / DEG;
  const auto endAt = [&](double at) {
    const FrameProbe probe = *SolarFrameProbe(near, at, longitude, latitude);
    return SpanEnd{at, probe.frame.dx, probe.frame.dy, true, probe.uncertainty.offsets};
  };
  const SpanEnd first = endAt(mjd), last = endAt(mjd + 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(mjd);
    benchmark::DoNotOptimize(SolarFrameSpanBetween(near, sun, first, last, longitude, latitude));
  }
}
BENCHMARK(BM_SolarFrameSpan);

// One view from a fresh state at the instant start.
void RunView(benchmark::State& state, void (*view)(ViewContext&), double start) {
  EventLog log;
  log.SetKeepLines(false);
  RecordingShell shell(log);
  NullCanvas canvas;
  AppState app;
  settei(app);
  ViewContext context{app, canvas, shell, FastFrames()};
  for (auto _ : state) {
    app.mjd = start;
    app.searchPhase = 0;
    view(context);
    benchmark::DoNotOptimize(app.mjd);
  }
}

void BM_SolarSearchFromStartUp2012(benchmark::State& state) {
  RunView(state, hikagami, m2000(2012));
}
BENCHMARK(BM_SolarSearchFromStartUp2012)->Unit(benchmark::kMicrosecond);

void BM_LunarSearchFromApril8(benchmark::State& state) {
  RunView(state, gesshoku, m2200(2012, 4, 8));
}
BENCHMARK(BM_LunarSearchFromApril8)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mirato

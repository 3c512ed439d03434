// Time of the eclipse searches as the user meets them, Tokyo, from the start-up display of 2012:
// a whole 49-row solar or lunar list (the list start and 48 clicks of "実行･次へ"), and the one
// tick of a progress chart that searches from the last frame of an eclipse to the first frame of
// the next (the longest a tick keeps the window), here on a surface that paints nothing.
#include <benchmark/benchmark.h>

#include <cmath>

#include "state/AppState.h"
#include "eclipse/EclipseViews.h"
#include "platform/CanvasBase.h"
#include "platform/recording/RecordingShell.h"
#include "searching_tick.h"
#include "time/Calendar.h"

namespace mirato {
namespace {

// A window that keeps nothing: the searches run against it as against the real one.
struct QuietWindow {
  QuietWindow() { log.SetKeepLines(false); }
  EventLog log;
  NullCanvas canvas;
  RecordingShell shell{log};
};

// The state after the start-up display of 2012 (the near miss of 2012-04-21).
AppState AfterStartUpIn2012(QuietWindow& window) {
  AppState state;
  settei(state);
  state.mjd = m2000(2012);
  ViewContext view{state, window.canvas, window.shell};
  hikagami(view);
  return state;
}

void FullList(benchmark::State& bench, void (*startList)(ViewContext&),
              void (*viewOfMode)(ViewContext&)) {
  QuietWindow window;
  const AppState start = AfterStartUpIn2012(window);
  for (auto _ : bench) {
    AppState state = start;
    ViewContext view{state, window.canvas, window.shell};
    startList(view);
    for (int click = 0; click < 48; ++click) {  // "実行･次へ"
      state.mjd = std::floor(state.mjd) + 13;
      state.searchPhase = 2;
      viewOfMode(view);
    }
    if (state.listCount != 49) bench.SkipWithError("the list is not full");
    benchmark::DoNotOptimize(state.listRows);
  }
}

void BM_SolarListOf49Rows(benchmark::State& bench) { FullList(bench, StartSolarList, hikagami); }
BENCHMARK(BM_SolarListOf49Rows)->Unit(benchmark::kMillisecond);

void BM_LunarListOf49Rows(benchmark::State& bench) { FullList(bench, StartLunarList, gesshoku); }
BENCHMARK(BM_LunarListOf49Rows)->Unit(benchmark::kMillisecond);

void SearchToNextEclipse(benchmark::State& bench, void (*step)(ViewContext&), double firstDay) {
  QuietWindow window;
  const AppState start = BeforeTheSearchingTick(window.canvas, window.shell, step, firstDay);
  for (auto _ : bench) SearchingTick(start, window.canvas, window.shell, step);
}

void BM_SolarChartTickSearchingOnFrom20120521(benchmark::State& bench) {
  SearchToNextEclipse(bench, hikagami3, m2200(2012, 5, 1));
}
BENCHMARK(BM_SolarChartTickSearchingOnFrom20120521)->Unit(benchmark::kMillisecond);

void BM_LunarChartTickSearchingOnFrom20111210(benchmark::State& bench) {
  SearchToNextEclipse(bench, gesshoku3, m2200(2011, 12, 1));
}
BENCHMARK(BM_LunarChartTickSearchingOnFrom20111210)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirato

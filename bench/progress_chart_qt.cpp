// The progress charts in the real window: for one second of wall time each, the ticks of Timer1
// (interval 1 ms) that the window sustains, the paint events of its surface in that time, and the
// longest and mean time a tick keeps the event loop. The window is 1024 by 768, on the platform
// and with the fonts that the benchmarks' main sets up (a QApplication must exist).
#include <QElapsedTimer>
#include <QRadioButton>
#include <QWindow>
#include <benchmark/benchmark.h>

#include "../tests/qt/chart_watch.h"
#include "app/qt/MainWindow.h"
#include "platform/qt/CanvasWidget.h"

namespace mirato {
namespace {

void RunChart(benchmark::State& bench, ControlId option) {
  MainWindow window;
  window.SetAskTextForTest([](const std::string&) { return std::string("2012"); });
  window.resize(1024, 768);
  window.show();
  QElapsedTimer shown;
  shown.start();
  while (!(window.windowHandle() && window.windowHandle()->isExposed()) && shown.elapsed() < 5000) {
    testing_qt::RunEventLoopFor(10);
  }
  window.Start();
  qobject_cast<QRadioButton*>(window.Control(option))->click();  // the user's click

  int ticks = 0, paints = 0;
  qint64 longest = 0, total = 0;
  for (auto _ : bench) {
    testing_qt::ChartWatch watch(window.SurfaceWidget());
    testing_qt::RunEventLoopFor(1000);
    ticks += watch.ticks;
    paints += watch.paints;
    longest = std::max(longest, watch.longestTickNs);
    total += watch.totalTickNs;
  }
  const double seconds = static_cast<double>(bench.iterations());
  bench.counters["ticks_per_s"] = ticks / seconds;
  bench.counters["paints_per_s"] = paints / seconds;
  bench.counters["longest_tick_ms"] = longest / 1e6;
  bench.counters["mean_tick_ms"] = ticks ? total / 1e6 / ticks : 0;
}

void BM_SolarChartOnTheWindow(benchmark::State& bench) { RunChart(bench, ControlId::Option1); }
BENCHMARK(BM_SolarChartOnTheWindow)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LunarChartOnTheWindow(benchmark::State& bench) { RunChart(bench, ControlId::Option2); }
BENCHMARK(BM_LunarChartOnTheWindow)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace mirato

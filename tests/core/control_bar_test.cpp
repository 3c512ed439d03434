// The control bar of the sky views: its cells and their borders, the date line, the commands of a
// press, and whole sessions through the replay of the real controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ReplayScript.h"
#include "scenarios.h"
#include "constants/Constants.h"
#include "platform/Color.h"
#include "platform/recording/RecordingShell.h"
#include "sky/ControlBar.h"
#include "sky/SkyViews.h"
#include "sky_drawing_recorder.h"

namespace mirato {
namespace {

using testing_sky::DrawingRecorder;
using testing_sky::Painted;

constexpr double DAY_15_JANUARY_2012 = 55941;  // 0:00 UT

// The instant of a local time on 15 January 2012 (hours and minutes, seconds as a fraction).
double Local15January(double hour, double minute, double second = 0) {
  return DAY_15_JANUARY_2012 + (hour + minute / 60 + second / 3600) / 24 - LOCAL_OFFSET_DAYS;
}

struct HitCase {
  double x;
  double y;
  BarCommand command;
  double stepDays;
};

TEST(BarCommandAt, GivesEachCellItsCommandWithTheBordersExcluded) {
  const std::vector<HitCase> cases = {
      {25, 475, BarCommand::NorthSkyMap, 0},  {-3, 475, BarCommand::NorthSkyMap, 0},
      {75, 475, BarCommand::StarChart, 0},    {125, 475, BarCommand::Turn, 0},
      {160, 475, BarCommand::Step, 30},       {190, 475, BarCommand::Step, -30},
      {210, 475, BarCommand::Step, 10},       {240, 475, BarCommand::Step, -10},
      {260, 475, BarCommand::Step, 5},        {290, 475, BarCommand::Step, -5},
      {310, 475, BarCommand::Step, 1},        {340, 475, BarCommand::Step, -1},
      {360, 475, BarCommand::Step, 5.0 / 24}, {390, 475, BarCommand::Step, -5.0 / 24},
      {410, 475, BarCommand::Step, 1.0 / 24}, {440, 475, BarCommand::Step, -1.0 / 24},
      {475, 475, BarCommand::NameList, 0},    {525, 475, BarCommand::Planetarium, 0},
      {575, 475, BarCommand::SouthSkyMap, 0}, {610, 475, BarCommand::MoonAge, 0},
      {619.5, 475, BarCommand::MoonAge, 0},
      // The bar's top and bottom rows are inside, the rows beyond them outside.
      {475, 450, BarCommand::NameList, 0},    {475, 500, BarCommand::NameList, 0},
      {475, 449, BarCommand::None, 0},        {475, 501, BarCommand::None, 0},
      {25, 449.9, BarCommand::None, 0},       {621, 475, BarCommand::None, 0},
      {700, 475, BarCommand::None, 0},
  };
  for (const HitCase& c : cases) {
    const BarHit hit = BarCommandAt(c.x, c.y);
    EXPECT_EQ(hit.command, c.command) << c.x << ", " << c.y;
    EXPECT_EQ(hit.stepDays, c.stepDays) << c.x << ", " << c.y;
  }
  for (double border : {50, 100, 150, 175, 200, 225, 250, 275, 300, 325, 350, 375, 400, 425, 450,
                        500, 550, 600, 620}) {
    EXPECT_EQ(BarCommandAt(border, 475).command, BarCommand::None) << border;
  }
}

TEST(DateLineDate, RoundsTheLocalHourAndShows24FromHalfPast23) {
  const CalendarDate late = DateLineDate(Local15January(23, 30, 1), 0);
  EXPECT_EQ(late.year, 2012);
  EXPECT_EQ(late.month, 1);
  EXPECT_EQ(late.day, 15);
  EXPECT_EQ(late.hour, 24);
  EXPECT_EQ(DateLineDate(Local15January(23, 29, 59), 0).hour, 23);
  EXPECT_EQ(DateLineDate(Local15January(9, 0), 0).hour, 9);
  EXPECT_EQ(DateLineDate(Local15January(0, 20), 0).hour, 0);
  EXPECT_EQ(DateLineDate(Local15January(0, 20), 0).day, 15);
  EXPECT_EQ(DateLineDate(Local15January(0, 20), 7).minute, 7) << "the minute stays as it was";
}

class BarTest : public ::testing::Test {
 protected:
  BarTest() : view_{state_, canvas_, shell_} {
    settei(state_);
    state_.viewMode = Planetarium;
    state_.facing = std::string(1, 'n');  // (not = "n": a false -Wrestrict of GCC 12)
    state_.mjd = Local15January(21, 0);
    canvas_.SetBackColor(PaletteColor(1));
    canvas_.Forget();
  }

  void Press(double x, double y) {
    canvas_.Forget();
    SkyMouseDown(view_, x, y);
  }
  bool Redrawn() const {
    return !canvas_.painted.empty() && canvas_.painted.front().kind == Painted::Clear;
  }
  // The items of the date line as printed, joined.
  std::string DateLine() const {
    std::string line;
    for (const Painted& p : canvas_.painted) {
      if (p.kind == Painted::Text && p.y1 == 0) line += p.text;
    }
    return line;
  }

  AppState state_;
  DrawingRecorder canvas_;
  EventLog log_;
  RecordingShell shell_{log_};
  ViewContext view_;
};

TEST_F(BarTest, DrawsTheCellsTheDividersAndTheLabels) {
  gamen(canvas_, state_);
  const std::vector<Painted> boxes = canvas_.OfKind(Painted::Box);
  ASSERT_EQ(boxes.size(), 13u);
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(boxes[k].x1, 50 * k);
    EXPECT_EQ(boxes[k].x2, 50 * k + 50);
    EXPECT_EQ(boxes[k].y1, 450);
    EXPECT_EQ(boxes[k].y2, 500);
    EXPECT_EQ(boxes[k].color, RGB(30, 30, 30));
    EXPECT_TRUE(boxes[k].filled) << "black cells over the planetarium's ground";
    EXPECT_EQ(boxes[k].fill, PaletteColor(0));
  }
  EXPECT_EQ(boxes[12].x1, 600);
  EXPECT_EQ(boxes[12].x2, 620);
  const std::vector<Painted> dividers = canvas_.OfKind(Painted::Line);
  ASSERT_EQ(dividers.size(), 6u);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(dividers[k].x1, 175 + 50 * k);
    EXPECT_EQ(dividers[k].y1, 465);
    EXPECT_EQ(dividers[k].y2, 485);
  }

  const Painted* first = canvas_.FindText("北　天　 星  図");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->x1, 10);
  EXPECT_EQ(first->y1, 486);
  EXPECT_EQ(first->color, RGB(80, 80, 80));
  for (const auto& [text, x] : {std::pair{"方位変更", 100.0}, std::pair{" 5時間毎", 350.0},
                                std::pair{" プラネタ　南　天", 500.0}, std::pair{" 齢", 600.0}}) {
    const Painted* label = canvas_.FindText(text);
    ASSERT_NE(label, nullptr) << text;
    EXPECT_EQ(label->x1, x) << text;
    EXPECT_EQ(label->y1, 486) << text;
  }
  // Each mark in the middle of the half cell it acts on: 進 over the left half, 戻 over the right.
  std::vector<Painted> marks;
  for (const Painted& p : canvas_.OfKind(Painted::Text)) {
    if (p.text == "進" || p.text == "戻") marks.push_back(p);
  }
  ASSERT_EQ(marks.size(), 12u);
  for (int half = 0; half < 12; ++half) {
    const Painted& mark = marks[static_cast<std::size_t>(half)];
    const double from = 150 + 25 * half;
    EXPECT_EQ(mark.text, half % 2 == 0 ? "進" : "戻") << half;
    EXPECT_EQ(mark.x1, from + 6) << half;
    EXPECT_EQ(mark.y1, 471) << half;
    EXPECT_EQ(mark.color, RGB(80, 80, 80)) << half;
    EXPECT_EQ(BarCommandAt(mark.x1, 475).stepDays, BarCommandAt(mark.x1 + 11, 475).stepDays)
        << half << ": the whole mark over one command";
    EXPECT_EQ(BarCommandAt(mark.x1 + 6, 475).stepDays > 0, half % 2 == 0) << half;
  }
  const Painted* moon = canvas_.FindText(" 月");
  ASSERT_NE(moon, nullptr);
  EXPECT_EQ(moon->x1, 600);
  EXPECT_EQ(moon->y1, 471);
  EXPECT_EQ(canvas_.State().foreColor, PaletteColor(7));
  EXPECT_EQ(canvas_.State().fillStyle, FillStyle::Solid);
}

TEST_F(BarTest, OutlinesTheCellsOnTheCharts) {
  state_.viewMode = NorthSkyMap;
  gamen(canvas_, state_);
  for (const Painted& box : canvas_.OfKind(Painted::Box)) EXPECT_FALSE(box.filled);
  EXPECT_EQ(canvas_.State().fillStyle, FillStyle::Solid);
}

TEST_F(BarTest, TheDateLineShowsTheLocalDateAndStoresItInTheCalendarFields) {
  state_.mjd = Local15January(23, 30, 1);
  gamen(canvas_, state_);
  EXPECT_EQ(DateLine(), " 2012 年 1 月 15 日 24 時 00分");
  const Painted* year = canvas_.FindText(" 2012 ");
  ASSERT_NE(year, nullptr);
  EXPECT_EQ(year->x1, 0);
  EXPECT_EQ(year->color, PaletteColor(7));
  EXPECT_EQ(state_.year, 2012);
  EXPECT_EQ(state_.month, 1);
  EXPECT_EQ(state_.day, 15);
  EXPECT_EQ(state_.hour, 24);
  EXPECT_EQ(state_.mjd, Local15January(23, 30, 1)) << "mjd itself is left alone";
}

TEST_F(BarTest, AStepBackFromTheFirstHourOfADayShowsThePreviousDate) {
  state_.mjd = Local15January(0, 20);
  Press(440, 475);  // 戻 1時間毎
  EXPECT_TRUE(Redrawn());
  EXPECT_EQ(DateLine(), " 2012 年 1 月 14 日 23 時 00分");
  EXPECT_EQ(state_.day, 14);
  EXPECT_EQ(state_.hour, 23);
}

TEST_F(BarTest, StepsMoveTheInstantByTheirDaysAndRedrawTheCurrentView) {
  for (int mode : {Planetarium, StarChart, SouthSkyMap}) {
    state_.viewMode = static_cast<std::uint8_t>(mode);
    for (const auto& [x, days] : {std::pair{160.0, 30.0}, std::pair{190.0, -30.0},
                                  std::pair{260.0, 5.0}, std::pair{360.0, 5.0 / 24},
                                  std::pair{390.0, -5.0 / 24}, std::pair{410.0, 1.0 / 24}}) {
      const double before = state_.mjd;
      Press(x, 475);
      EXPECT_EQ(state_.mjd, before + days) << x;
      EXPECT_TRUE(Redrawn()) << x;
      EXPECT_EQ(state_.viewMode, mode);
    }
  }
}

TEST_F(BarTest, NothingHappensOutsideTheSkyViews) {
  for (int mode : {SolarEclipse, LunarEclipse, SolarProgress, LunarProgress}) {
    state_.viewMode = static_cast<std::uint8_t>(mode);
    const double before = state_.mjd;
    for (double x : {25.0, 160.0, 475.0, 525.0, 610.0}) {
      Press(x, 475);
      EXPECT_TRUE(canvas_.painted.empty()) << mode << " " << x;
      EXPECT_EQ(state_.mjd, before);
      EXPECT_EQ(state_.viewMode, mode);
    }
  }
}

TEST_F(BarTest, ChoosingAChartStartsItUnturnedAndTheTurnsComeBackToZero) {
  state_.chartHour = 12;
  Press(75, 475);
  EXPECT_EQ(state_.viewMode, StarChart);
  EXPECT_EQ(state_.chartHour, 0);
  EXPECT_TRUE(Redrawn());
  for (float expected : {6.0f, 12.0f, 18.0f, 0.0f}) {
    Press(125, 475);
    EXPECT_EQ(state_.chartHour, expected);
    EXPECT_EQ(state_.facing, "n") << "the planetarium's facing stays";
  }
  Press(25, 475);
  EXPECT_EQ(state_.viewMode, NorthSkyMap);
  Press(575, 475);
  EXPECT_EQ(state_.viewMode, SouthSkyMap);
  Press(525, 475);
  EXPECT_EQ(state_.viewMode, Planetarium);
  EXPECT_NE(canvas_.FindText("    Mer ( Mercury 水星 )"), nullptr);
}

TEST_F(BarTest, TheNamesAndTheMoonsAgeAreDrawnOverThePicture) {
  Press(475, 475);
  EXPECT_FALSE(Redrawn());
  std::vector<Painted> texts = canvas_.OfKind(Painted::Text);
  ASSERT_EQ(texts.size(), 3u * 86);
  EXPECT_EQ(texts[0].text, "And");
  EXPECT_EQ(texts[0].x1, 20);
  EXPECT_EQ(texts[0].y1, 10);
  EXPECT_EQ(texts[0].color, RGB(220, 220, 0));

  state_.viewMode = StarChart;
  Press(475, 475);
  EXPECT_EQ(canvas_.OfKind(Painted::Text).front().color, RGB(180, 0, 0));

  Press(610, 475);
  EXPECT_FALSE(Redrawn());
  EXPECT_EQ(canvas_.OfKind(Painted::Line).size(), 61u);
  EXPECT_EQ(canvas_.Texts()[0], "             月齢 =");
}

// ---- Whole sessions through the replay --------------------------------------------------------


// The log cut into the lines of each event (the event line first).
std::vector<std::vector<std::string>> ByEvent(const std::vector<std::string>& log) {
  std::vector<std::vector<std::string>> events;
  for (const std::string& line : log) {
    if (line.rfind("{\"event\"", 0) == 0) events.emplace_back();
    if (!events.empty()) events.back().push_back(line);
  }
  return events;
}

bool IsMouse(const std::vector<std::string>& event) {
  return event.front().find("\"event\":\"mouse\"") != std::string::npos;
}
bool Clears(const std::vector<std::string>& event) {
  for (const std::string& line : event) {
    if (line.find("\"canvas\":\"Clear\"") != std::string::npos) return true;
  }
  return false;
}
int Draws(const std::vector<std::string>& event) {
  int count = 0;
  for (const std::string& line : event) count += line.rfind("{\"canvas\"", 0) == 0;
  return count;
}

// The items of the date line drawn in an event, joined; empty when none. (Its items hold no
// quotes or brackets.)
std::string DateLineOf(const std::vector<std::string>& event) {
  for (const std::string& line : event) {
    if (line.find("\"00分\"") == std::string::npos) continue;
    const std::size_t from = line.find("\"items\":[") + 9;
    const std::string items = line.substr(from, line.find(']', from) - from);
    std::string joined;
    bool inside = false;
    for (char c : items) {
      if (c == '"') inside = !inside;
      else if (inside) joined += c;
    }
    return joined;
  }
  return "";
}

// One field of the state dumped in an event, as its JSON text (a text with its quotes).
std::string Field(const std::vector<std::string>& event, const std::string& name) {
  const std::string& line = event.front();
  const std::string key = "\"" + name + "\":";
  std::size_t at = line.find(key);
  if (at == std::string::npos) return "";
  at += key.size();
  if (line[at] == '"') return line.substr(at, line.find('"', at + 1) - at + 1);
  std::size_t end = at;
  while (end < line.size() && std::string_view("-+.0123456789e").find(line[end]) != std::string_view::npos) ++end;
  return line.substr(at, end - at);
}

std::vector<std::vector<std::string>> Dumps(const std::vector<std::vector<std::string>>& events) {
  std::vector<std::vector<std::string>> dumps;
  for (const auto& event : events) {
    for (const std::string& line : event) {
      if (line.rfind("{\"state\"", 0) == 0) dumps.push_back({line});
    }
  }
  return dumps;
}

std::vector<std::vector<std::string>> MouseEvents(const std::vector<std::vector<std::string>>& events) {
  std::vector<std::vector<std::string>> presses;
  for (const auto& event : events) {
    if (IsMouse(event)) presses.push_back(event);
  }
  return presses;
}

TEST(SkyScenario, ThePlanetariumBarStepsTimeTurnsTheViewAndIgnoresPressesOutsideItsCells) {
  const auto events = ByEvent(RunScenario("sky_planetarium_bar.replay"));
  const auto dumps = Dumps(events);
  const auto presses = MouseEvents(events);
  ASSERT_EQ(dumps.size(), 4u);
  ASSERT_EQ(presses.size(), 14u);
  for (const auto& press : presses) {
    EXPECT_NE(press.front().find("\"target\":\"window\""), std::string::npos) << press.front();
  }

  // Entered at 22:00 UT, 7:00 local of the next day; the steps of time come back to it.
  EXPECT_EQ(Field(dumps[0], "viewMode"), "4");
  const double entered = std::stod(Field(dumps[0], "mjd"));
  EXPECT_NEAR(entered - std::floor(entered), 22.0 / 24, 1e-9);
  EXPECT_NEAR(std::stod(Field(dumps[1], "mjd")), entered, 1e-9);
  EXPECT_EQ(Field(dumps[0], "hour"), "7");

  // Each step redraws with the date line one hour or one day apart.
  const std::string at7 = DateLineOf(presses[1]);
  EXPECT_NE(DateLineOf(presses[0]).find(" 6 時 00分"), std::string::npos) << DateLineOf(presses[0]);
  EXPECT_NE(at7.find(" 7 時 00分"), std::string::npos) << at7;
  EXPECT_NE(DateLineOf(presses[2]), at7);
  EXPECT_EQ(DateLineOf(presses[3]), at7);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(Clears(presses[i])) << i;

  EXPECT_EQ(Field(dumps[1], "facing"), "\"n\"");
  EXPECT_EQ(Field(dumps[2], "facing"), "\"n\"");
  // The four turns draw the four directions, the last one the picture of the first step again.
  EXPECT_NE(std::find(presses[4].begin(), presses[4].end(),
                      R"({"canvas":"PrintItems","items":["西"],"ending":"none","color":[0,0,0],"textBefore":[394,406],"textAfter":[406,406]})"),
            presses[4].end());
  EXPECT_EQ(std::vector<std::string>(presses[7].begin() + 1, presses[7].end()),
            std::vector<std::string>(presses[3].begin() + 1, presses[3].end()));

  // On a border, outside the bar's rows and beyond its last cell nothing is drawn.
  for (int i = 8; i < 12; ++i) EXPECT_EQ(Draws(presses[i]), 0) << presses[i].front();
  // The names and the Moon's age go over the picture without clearing it.
  EXPECT_FALSE(Clears(presses[12]));
  EXPECT_GT(Draws(presses[12]), 86);
  EXPECT_FALSE(Clears(presses[13]));
  EXPECT_NE(std::find_if(presses[13].begin(), presses[13].end(),
                         [](const std::string& line) { return line.find("月齢 =") != std::string::npos; }),
            presses[13].end());
  EXPECT_EQ(Field(dumps[3], "mjd"), Field(dumps[2], "mjd"));
}

TEST(SkyScenario, TheChartsAreChosenTurnedAndLeftThroughTheBar) {
  const auto events = ByEvent(RunScenario("sky_charts_bar.replay"));
  const auto dumps = Dumps(events);
  ASSERT_EQ(dumps.size(), 9u);
  const std::vector<std::pair<std::string, std::string>> modes = {
      {"5", "0"}, {"5", "6"}, {"5", "12"}, {"5", "18"}, {"5", "0"},
      {"5", "6"}, {"6", "0"}, {"7", "0"}, {"4", "0"}};
  for (std::size_t i = 0; i < modes.size(); ++i) {
    EXPECT_EQ(Field(dumps[i], "viewMode"), modes[i].first) << i;
    EXPECT_EQ(Field(dumps[i], "chartHour"), modes[i].second) << i;
  }
  // A step of one day on the chart moves the instant and keeps the chart's turn.
  EXPECT_DOUBLE_EQ(std::stod(Field(dumps[5], "mjd")), std::stod(Field(dumps[4], "mjd")) + 1);
  EXPECT_EQ(Field(dumps[8], "facing"), "\"n\"");
  const auto presses = MouseEvents(events);
  for (const auto& press : presses) EXPECT_TRUE(Clears(press)) << press.front();
}

}  // namespace
}  // namespace mirato

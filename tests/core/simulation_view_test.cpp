// The solar and lunar eclipse simulations, run through the replay against the real controller:
// the search, the background, the central disc, one Moon per hour with its labels, the caption,
// the Gregorian and night notes, row 1 of the list table, and every point in which the two
// views differ.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ReplayScript.h"
#include "scenarios.h"
#include "log_json.h"
#include "constants/Constants.h"
#include "eclipse/EclipseViews.h"
#include "platform/CanvasBase.h"
#include "platform/NumberForms.h"
#include "platform/recording/RecordingCanvas.h"
#include "platform/recording/RecordingShell.h"
#include "time/Calendar.h"

namespace mirato {
namespace {

// ---- Reading the log -------------------------------------------------------------------------

std::vector<Json> ParseLog(const std::vector<std::string>& lines) {
  std::vector<Json> log;
  for (const std::string& line : lines) log.push_back(JsonReader(line).Value());
  return log;
}

std::vector<Json> ReplayScenario(const std::string& name) { return ParseLog(RunScenario(name)); }

// The lines after the n-th event line naming `what` (the event itself or its control), up to the
// next event line.
std::vector<Json> Section(const std::vector<Json>& log, std::string_view what, int n = 1) {
  std::vector<Json> section;
  bool inside = false;
  for (const Json& line : log) {
    if (line.Has("event")) {
      if (inside) break;
      if (line["event"].text == what || line["control"].text == what) inside = --n == 0;
      continue;
    }
    if (inside) section.push_back(line);
  }
  return section;
}

bool IsCanvas(const Json& line, std::string_view operation) {
  return line["canvas"].text == operation;
}

std::vector<Json> Canvas(const std::vector<Json>& section, std::string_view operation) {
  std::vector<Json> found;
  for (const Json& line : section) {
    if (IsCanvas(line, operation)) found.push_back(line);
  }
  return found;
}

std::vector<std::string> Texts(const Json& array) {
  std::vector<std::string> texts;
  for (const Json& item : array.items) texts.push_back(item.text);
  return texts;
}

Rgb Color(const Json& triple) {
  return RGB(static_cast<int>(triple[0].number), static_cast<int>(triple[1].number),
             static_cast<int>(triple[2].number));
}

struct Point {
  double x, y;
  friend bool operator==(Point, Point) = default;
};

Point At(const Json& pair) { return {pair[0].number, pair[1].number}; }

std::ostream& operator<<(std::ostream& out, Point p) { return out << "(" << p.x << ", " << p.y << ")"; }

const Json& LastState(const std::vector<Json>& section) {
  for (auto line = section.rbegin(); line != section.rend(); ++line) {
    if (line->Has("state")) return (*line)["state"];
  }
  throw std::runtime_error("no state dump in the section");
}

constexpr Rgb BLACK = RGB(0, 0, 0);
constexpr Rgb CYAN = RGB(0, 255, 255);
constexpr Rgb NAVY = RGB(0, 0, 128);
constexpr Rgb BRIGHT_WHITE = RGB(255, 255, 255);
constexpr Rgb LIGHT_RED = RGB(255, 0, 0);
constexpr Rgb YELLOW = RGB(255, 255, 0);
const std::string NIGHT_NOTE = "\u3000ただし、地球の裏側になります。";

// ---- One display, as the log shows it ------------------------------------------------------------

struct MoonDrawn {
  Point centre;
  double radius;
  std::string hour;       // the hour label's number item
  std::string hourText;   // what follows it
  Point hourLabelAt;
  Point moonLabelAt;
};

// What a display drew, read from its section of the log.
struct Display {
  std::vector<MoonDrawn> moons;
  std::vector<Json> caption;  // the PrintItems after the last "MOON"
};

Display ReadDisplay(const std::vector<Json>& section) {
  Display display;
  std::size_t afterLastMoon = 0;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const Json& line = section[i];
    if (IsCanvas(line, "DrawCircle") && line["fillStyle"].text == "solid" &&
        Color(line["fillColor"]) == YELLOW) {
      // The Moon's disc, then its hour label and "MOON" (each after its SetTextX and SetTextY).
      const std::vector<Json> labels(section.begin() + static_cast<long>(i), section.end());
      const std::vector<Json> prints = Canvas(labels, "PrintItems");
      MoonDrawn moon{At(line["center"]), line["radius"].number, prints.at(0)["items"][0].text,
                     prints.at(0)["items"][1].text, At(prints.at(0)["textBefore"]),
                     At(prints.at(1)["textBefore"])};
      EXPECT_EQ(prints.at(1)["items"][0].text, "MOON");
      display.moons.push_back(moon);
    }
    if (IsCanvas(line, "PrintItems") && line["items"][0].text == "MOON") afterLastMoon = i + 1;
  }
  for (std::size_t i = afterLastMoon; i < section.size(); ++i) {
    if (IsCanvas(section[i], "PrintItems")) display.caption.push_back(section[i]);
  }
  return display;
}

// The differences of the two views, as a test expects them.
struct ViewLook {
  std::string discLabel;
  Point discLabelAt;
  Rgb discColor;
  Rgb discLabelColor;
  double hourLabelOffset;
  std::string hourText;
  std::string captionTitle;
  std::string captionHourText;
};

const ViewLook SOLAR{"SUN", {390, 295}, LIGHT_RED, BLACK, -17, ":00", "   日食\u3000", ":00 から表示 "};
const ViewLook LUNAR{"地球の本影", {375, 295}, BLACK, BRIGHT_WHITE, -19, ": 00", "   月食\u3000",
                     ": 00 から表示 "};

struct WorkedDisplay {
  const char* name;
  const ViewLook* look;
  Rgb background;
  std::vector<std::string> date;  // the caption's year, month and day items
  std::string startHour;
  std::vector<std::string> hours;  // the hour labels, in order
  double captionY;
  bool nightNote;
};

void ExpectDisplay(const WorkedDisplay& w, const std::vector<Json>& section) {
  SCOPED_TRACE(w.name);
  const ViewLook& look = *w.look;
  const Display d = ReadDisplay(section);

  // The busy pointer from the search's start to the display's start; then the cleared window.
  std::size_t busyOn = section.size(), busyOff = section.size(), background = section.size();
  for (std::size_t i = 0; i < section.size(); ++i) {
    const Json& line = section[i];
    if (line["ui"].text == "busy" && line["value"].boolean && busyOn == section.size()) busyOn = i;
    if (line["ui"].text == "busy" && !line["value"].boolean && busyOn < i) busyOff = i;
    if (IsCanvas(line, "SetBackColor") && busyOff < i && background == section.size()) background = i;
  }
  ASSERT_LT(busyOn, busyOff);
  ASSERT_LT(busyOff, background) << "the pointer turns back into the arrow before the picture";
  EXPECT_TRUE(IsCanvas(section[background - 1], "Clear"));
  EXPECT_EQ(Color(section[background]["color"]), w.background);

  // The central disc, filled and outlined in its colour, with its label.
  const std::vector<Json> circles = Canvas(section, "DrawCircle");
  ASSERT_FALSE(circles.empty());
  const Json& disc = circles.front();
  EXPECT_EQ(At(disc["center"]), (Point{400, 300}));
  EXPECT_EQ(Color(disc["color"]), look.discColor);
  EXPECT_EQ(Color(disc["fillColor"]), look.discColor);
  EXPECT_EQ(disc["fillStyle"].text, "solid");
  const Json label = Canvas(section, "PrintItems").front();
  EXPECT_EQ(Texts(label["items"]), std::vector<std::string>{look.discLabel});
  EXPECT_EQ(At(label["textBefore"]), look.discLabelAt);
  EXPECT_EQ(Color(label["color"]), look.discLabelColor);
  EXPECT_EQ(label["ending"].text, "newline");

  // One Moon per hour, each after the rim of the disc, with its labels in black.
  std::vector<std::string> hours;
  for (const MoonDrawn& moon : d.moons) hours.push_back(moon.hour);
  EXPECT_EQ(hours, w.hours);
  for (std::size_t i = 0; i < d.moons.size(); ++i) {
    const MoonDrawn& moon = d.moons[i];
    const double hour = std::stod(moon.hour);
    const double shift = hour < 10 ? 3 : 0;
    EXPECT_EQ(moon.hourText, look.hourText);
    EXPECT_EQ(moon.hourLabelAt, (Point{moon.centre.x + look.hourLabelOffset + shift, moon.centre.y - 8}))
        << moon.hour;
    EXPECT_EQ(moon.moonLabelAt, (Point{moon.centre.x - 15, moon.centre.y + 5})) << moon.hour;
    // The display's Moons are whole arcminutes apart at 2 pixels per arcminute.
    EXPECT_EQ(static_cast<long>(moon.centre.x) % 2, 0) << moon.hour;
    EXPECT_GT(moon.radius, 2 * 14);
    EXPECT_LT(moon.radius, 2 * 17);
  }
  std::size_t moonIndex = 0;
  for (std::size_t i = 1; i < circles.size(); ++i) {
    if (Color(circles[i]["fillColor"]) == YELLOW && circles[i]["fillStyle"].text == "solid") {
      const Json& rim = circles[i - 1];
      EXPECT_EQ(At(rim["center"]), (Point{400, 300})) << "rim before Moon " << moonIndex;
      EXPECT_EQ(rim["fillStyle"].text, "transparent");
      EXPECT_EQ(Color(rim["color"]), BLACK);
      // The rim takes each frame's radius, which drifts by a fraction of a pixel per hour.
      EXPECT_NEAR(rim["radius"].number, disc["radius"].number, 1.0);
      EXPECT_EQ(Color(circles[i]["color"]), BLACK);
      ++moonIndex;
    }
  }
  for (const Json& print : Canvas(section, "PrintItems")) {
    const std::string first = print["items"][0].text;
    if (first == "MOON" || (print["items"].items.size() == 2 && Texts(print["items"])[1] == look.hourText)) {
      EXPECT_EQ(Color(print["color"]), BLACK);
    }
  }

  // The caption on its line: date, the Gregorian note if any, hour, the night note if any.
  ASSERT_GE(d.caption.size(), 2u);
  const Json& title = d.caption.front();
  std::vector<std::string> expectedTitle{look.captionTitle};
  expectedTitle.insert(expectedTitle.end(), w.date.begin(), w.date.end());
  EXPECT_EQ(Texts(title["items"]), expectedTitle);
  EXPECT_EQ(At(title["textBefore"]), (Point{0, w.captionY}));
  EXPECT_EQ(title["ending"].text, "none");
  std::size_t next = 1;
  if (d.caption.size() > next && d.caption[next]["items"][0].text == "(グレゴリオ暦では") ++next;
  ASSERT_GT(d.caption.size(), next);
  EXPECT_EQ(Texts(d.caption[next]["items"]), (std::vector<std::string>{w.startHour, look.captionHourText}));
  const bool night = w.background == NAVY;
  for (const Json& print : d.caption) EXPECT_EQ(Color(print["color"]), night ? BRIGHT_WHITE : BLACK);
  EXPECT_EQ(d.caption.size() == next + 2, w.nightNote);
  if (w.nightNote) {
    EXPECT_EQ(Texts(d.caption.back()["items"]), std::vector<std::string>{NIGHT_NOTE});
    EXPECT_EQ(d.caption.back()["ending"].text, look.captionTitle == SOLAR.captionTitle ? "none" : "newline");
  }
}

// The state after a display: searchPhase back at 0, row 1 with the display start and the night
// flag, and the calendar fields at the local time of the last frame.
void ExpectRowOne(const Json& state, const WorkedDisplay& w) {
  SCOPED_TRACE(w.name);
  EXPECT_EQ(state["searchPhase"].number, 0);
  EXPECT_EQ(state["displayScale"].number, 2);
  EXPECT_EQ(state["listCount"].number, 0);
  const Json& row = state["listRows"][0];
  EXPECT_EQ(NumberItem(row["year"].number), w.date[0]);
  EXPECT_EQ(NumberItem(row["month"].number), w.date[1]);
  EXPECT_EQ(NumberItem(row["day"].number), w.date[2]);
  EXPECT_EQ(NumberItem(row["startHour"].number), w.startHour);
  EXPECT_EQ(row["startMinute"].number, w.background == NAVY ? 1 : 0);
  const Json& local = state["frame"]["localTime"];
  for (const char* field : {"year", "month", "day", "hour", "minute"}) {
    EXPECT_EQ(state[field].number, local[field].number) << field;
  }
}

// ---- The worked runs of 2012 -----------------------------------------------------------------

const WorkedDisplay SOLAR_APRIL{"2012-04-21", &SOLAR, CYAN, {" 2012 ", " 4 ", " 21 "}, " 12 ",
                                {" 12 ", " 13 ", " 14 ", " 15 ", " 16 ", " 17 ", " 18 ", " 19 "},
                                500, false};
const WorkedDisplay SOLAR_MAY{"2012-05-21", &SOLAR, NAVY, {" 2012 ", " 5 ", " 21 "}, " 2 ",
                              {" 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 ", " 8 ", " 9 ", " 10 ",
                               " 11 ", " 12 ", " 13 ", " 14 ", " 15 ", " 16 ", " 17 "},
                              500, true};
const WorkedDisplay LUNAR_MAY{"2012-05-06", &LUNAR, CYAN, {" 2012 ", " 5 ", " 6 "}, " 9 ",
                              {" 9 ", " 10 ", " 11 ", " 12 ", " 13 ", " 14 ", " 15 ", " 16 ",
                               " 17 ", " 18 "},
                              10, true};
const WorkedDisplay LUNAR_JUNE{"2012-06-04", &LUNAR, NAVY, {" 2012 ", " 6 ", " 4 "}, " 15 ",
                               {" 15 ", " 16 ", " 17 ", " 18 ", " 19 ", " 20 ", " 21 ", " 22 ",
                                " 23 ", " 24 ", " 1 "},
                               500, false};

class SolarSimulation2012 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { log_ = new std::vector<Json>(ReplayScenario("solar_simulation_2012.replay")); }
  static void TearDownTestSuite() { delete log_; }
  static std::vector<Json> StartUp() { return Section(*log_, "start"); }
  static std::vector<Json> RunNext() { return Section(*log_, "Command4"); }
  static std::vector<Json>* log_;
};
std::vector<Json>* SolarSimulation2012::log_ = nullptr;

TEST_F(SolarSimulation2012, StartUpShowsTheMoonPassingNorthOfTheSunOnApril21) {
  const std::vector<Json> section = StartUp();
  ExpectDisplay(SOLAR_APRIL, section);
  const Display d = ReadDisplay(section);
  ASSERT_EQ(d.moons.size(), 8u);
  EXPECT_EQ(d.moons.front().centre, (Point{400 + 185 * 2, 300 - 109 * 2}));  // dx 185, dy 109
  for (const MoonDrawn& moon : d.moons) EXPECT_LT(moon.centre.y, 300) << "north of the Sun";

  const Json& state = LastState(section);
  ExpectRowOne(state, SOLAR_APRIL);
  // The 20:00 frame left the box through its top and was not drawn; mjd stays on it.
  EXPECT_EQ(state["frame"]["dy"].number, 152);
  EXPECT_EQ(state["frame"]["localTime"]["hour"].number, 20);
  EXPECT_NEAR(state["mjd"].number, m2200(2012, 4, 21) + 20.0 / 24 - LOCAL_OFFSET_DAYS, 1e-6);
}

TEST_F(SolarSimulation2012, RunNextShowsTheAnnularEclipseOfMay21AtNight) {
  const std::vector<Json> section = RunNext();
  ExpectDisplay(SOLAR_MAY, section);
  const Json& state = LastState(section);
  ExpectRowOne(state, SOLAR_MAY);
  EXPECT_EQ(state["frame"]["dx"].number, -215);
  EXPECT_EQ(state["frame"]["localTime"]["hour"].number, 18);
  // The Moons cross the Sun: one of them covers its centre.
  bool crosses = false;
  for (const MoonDrawn& moon : ReadDisplay(section).moons) {
    crosses = crosses || std::hypot(moon.centre.x - 400, moon.centre.y - 300) < moon.radius;
  }
  EXPECT_TRUE(crosses);
}

TEST_F(SolarSimulation2012, HidesThePauseButtonOnEntry) {
  for (const std::vector<Json>& section : {StartUp(), RunNext()}) {
    std::size_t hidden = section.size(), busy = section.size();
    for (std::size_t i = 0; i < section.size(); ++i) {
      if (section[i]["ui"].text == "visible" && section[i]["control"].text == "Command1" &&
          !section[i]["value"].boolean && hidden == section.size()) {
        hidden = i;
      }
      if (section[i]["ui"].text == "busy" && busy == section.size()) busy = i;
    }
    EXPECT_LT(hidden, busy);
  }
}

TEST_F(SolarSimulation2012, BlackIsSetBeforeTheSunIsPainted) {
  const std::vector<Json> section = RunNext();
  std::size_t black = section.size(), sun = section.size();
  for (std::size_t i = 0; i < section.size(); ++i) {
    if (IsCanvas(section[i], "SetForeColor") && black == section.size()) black = i;
    if (IsCanvas(section[i], "DrawCircle") && sun == section.size()) sun = i;
  }
  EXPECT_LT(black, sun);
  EXPECT_EQ(Color(section[black]["color"]), BLACK);
  // By night the caption switches to bright white, with nothing in between.
  std::vector<Rgb> colours;
  for (const Json& line : Canvas(section, "SetForeColor")) colours.push_back(Color(line["color"]));
  EXPECT_EQ(colours, (std::vector<Rgb>{BLACK, BRIGHT_WHITE}));
  // By day the caption stays in the black set for the Sun.
  colours.clear();
  for (const Json& line : Canvas(StartUp(), "SetForeColor")) colours.push_back(Color(line["color"]));
  EXPECT_EQ(colours, std::vector<Rgb>{BLACK});
}

class LunarSimulation2012 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { log_ = new std::vector<Json>(ReplayScenario("lunar_simulation_2012.replay")); }
  static void TearDownTestSuite() { delete log_; }
  static std::vector<Json> Selected() { return Section(*log_, "Option7"); }
  static std::vector<Json> RunNext() { return Section(*log_, "Command4"); }
  static std::vector<Json>* log_;
};
std::vector<Json>* LunarSimulation2012::log_ = nullptr;

TEST_F(LunarSimulation2012, SelectingItSearchesFromApril8AndShowsMay6ByDay) {
  const std::vector<Json> section = Selected();
  ExpectDisplay(LUNAR_MAY, section);
  const Display d = ReadDisplay(section);
  for (const MoonDrawn& moon : d.moons) EXPECT_GT(moon.centre.y, 300) << "south of the umbra";
  ExpectRowOne(LastState(section), LUNAR_MAY);
}

TEST_F(LunarSimulation2012, RunNextShowsJune4WithTheHour24AtLocalMidnight) {
  const std::vector<Json> section = RunNext();
  ExpectDisplay(LUNAR_JUNE, section);
  const Json& state = LastState(section);
  ExpectRowOne(state, LUNAR_JUNE);
  // The Moon crosses the northern part of the umbra.
  bool inside = false;
  for (const MoonDrawn& moon : ReadDisplay(section).moons) {
    inside = inside || (moon.centre.y < 300 && std::abs(moon.centre.x - 400) < 20);
  }
  EXPECT_TRUE(inside);
}

TEST_F(LunarSimulation2012, LeavesThePauseButtonAlone) {
  for (const Json& line : RunNext()) {
    EXPECT_FALSE(line["ui"].text == "visible" && line["control"].text == "Command1");
  }
}

TEST_F(LunarSimulation2012, LabelOfTheUmbraInBrightWhiteThenBlackAndCaptionFromBlack) {
  std::vector<std::string> sequence;
  for (const Json& line : RunNext()) {
    if (IsCanvas(line, "SetForeColor")) {
      sequence.push_back(Color(line["color"]) == BLACK ? "black" : "white");
    } else if (IsCanvas(line, "DrawCircle") && sequence.empty()) {
      sequence.push_back("umbra");
    } else if (IsCanvas(line, "PrintItems") && line["items"][0].text == "地球の本影") {
      sequence.push_back("label");
    }
  }
  // The umbra, its label in white, black for the Moons' labels; the night caption: black, white.
  EXPECT_EQ(sequence, (std::vector<std::string>{"umbra", "white", "label", "black", "black", "white"}));
}

// ---- The observer ----------------------------------------------------------------------------

std::vector<Json> DrawingOnly(const std::vector<Json>& section) {
  std::vector<Json> canvas;
  for (const Json& line : section) {
    if (line.Has("canvas")) canvas.push_back(line);
  }
  return canvas;
}

std::vector<Point> MoonCentres(const std::vector<Json>& section) {
  std::vector<Point> centres;
  for (const MoonDrawn& moon : ReadDisplay(section).moons) centres.push_back(moon.centre);
  return centres;
}

TEST(SimulationObserver, LunarViewIsTheSameFromEveryObserver) {
  const std::vector<Json> tokyo = Section(ReplayScenario("lunar_simulation_2012.replay"), "Option7");
  const std::vector<Json> elsewhere = Section(ReplayScenario("lunar_simulation_other_observer.replay"), "Option7");
  EXPECT_EQ(MoonCentres(tokyo), MoonCentres(elsewhere));
  EXPECT_EQ(DrawingOnly(tokyo).size(), DrawingOnly(elsewhere).size());
  EXPECT_EQ(LastState(tokyo)["mjd"].number, LastState(elsewhere)["mjd"].number);
}

TEST(SimulationObserver, SolarViewIsTopocentric) {
  const std::vector<Json> tokyo = Section(ReplayScenario("solar_simulation_2012.replay"), "Command4");
  const std::vector<Json> elsewhere = Section(ReplayScenario("solar_simulation_other_observer.replay"), "Command4");
  EXPECT_NE(MoonCentres(tokyo), MoonCentres(elsewhere));
}

// ---- Captions ----------------------------------------------------------------------------------

std::vector<Json> CaptionOf(const std::vector<Json>& section) { return ReadDisplay(section).caption; }

TEST(SimulationCaption, GregorianNoteBetweenTheDateAndTheHourBeforeTheSwitch) {
  const std::vector<Json> log = ReplayScenario("gregorian_note_1500.replay");
  for (const char* trigger : {"start", "Option7"}) {
    SCOPED_TRACE(trigger);
    const std::vector<Json> caption = CaptionOf(Section(log, trigger));
    ASSERT_GE(caption.size(), 3u);
    const std::vector<std::string> date = Texts(caption[0]["items"]);
    const std::vector<std::string> note = Texts(caption[1]["items"]);
    ASSERT_EQ(date.size(), 4u);
    ASSERT_EQ(note.size(), 5u);
    EXPECT_EQ(note[0], "(グレゴリオ暦では");
    EXPECT_EQ(note[4], ")");
    // In 1500 the Gregorian date is ten days ahead.
    const auto gregorian = julius(std::stod(date[1]), std::stod(date[2]), std::stod(date[3]));
    ASSERT_TRUE(gregorian.has_value());
    EXPECT_EQ(note[1], NumberItem(gregorian->year));
    EXPECT_EQ(note[2], NumberItem(gregorian->month));
    EXPECT_EQ(note[3], NumberItem(gregorian->day));
    EXPECT_EQ(caption[1]["textBefore"][0].number, caption[0]["textAfter"][0].number);
    EXPECT_EQ(caption[2]["textBefore"][0].number, caption[1]["textAfter"][0].number);
  }
}

TEST(SimulationCaption, NoGregorianNoteAfterTheSwitch) {
  const std::vector<Json> log = ReplayScenario("solar_simulation_2012.replay");
  for (const Json& line : Canvas(log, "PrintItems")) EXPECT_NE(line["items"][0].text, "(グレゴリオ暦では");
}

// A display that ends on a frame with floored dy exactly 0: the solar caption goes to the bottom
// (it rises only for dy < 0), the lunar one to the top (it sinks only for dy > 0).
TEST(SimulationCaption, LineWhenTheLastFrameIsLevelWithTheCentre) {
  const std::vector<Json> solar = Section(ReplayScenario("level_exit_2233.replay"), "start");
  EXPECT_EQ(LastState(solar)["frame"]["dy"].number, 0);
  EXPECT_EQ(CaptionOf(solar).front()["textBefore"][1].number, 500);

  const std::vector<Json> lunar = Section(ReplayScenario("level_exit_2028.replay"), "Command4");
  EXPECT_EQ(LastState(lunar)["frame"]["dy"].number, 0);
  EXPECT_EQ(CaptionOf(lunar).front()["textBefore"][1].number, 10);
}

// ---- Straight calls: row 1, searchPhase, the list hand-over -----------------------------------------

class SimulationCall : public ::testing::Test {
 protected:
  SimulationCall() : canvas_(surface_, log_), shell_(log_), view_{state_, canvas_, shell_} {
    settei(state_);
    state_.mjd = m2000(2012);
  }

  EventLog log_;
  NullCanvas surface_;
  RecordingCanvas canvas_;
  RecordingShell shell_;
  AppState state_;
  ViewContext view_;
};

TEST_F(SimulationCall, WritesOnlyTheDisplayStartIntoRowOne) {
  for (auto* view : {&hikagami, &gesshoku}) {
    EclipseListRow sentinel;
    sentinel.maxHour = 7;
    sentinel.maxMinute = 8;
    sentinel.maxMagnitude = 0.5;
    sentinel.endHour = 9;
    sentinel.endMinute = 10;
    sentinel.totalStartHour = 11;
    sentinel.totalStartMinute = 12;
    sentinel.totalEndHour = 13;
    sentinel.totalEndMinute = 14;
    sentinel.hasTotalPhase = true;
    state_.listRows[1] = sentinel;
    state_.listRows[2] = sentinel;
    state_.listCount = 5;
    state_.mjd = m2000(2012);
    view(view_);
    const EclipseListRow& row = state_.listRows[1];
    EXPECT_EQ(row.year, 2012);
    EXPECT_EQ(row.maxHour, 7);
    EXPECT_EQ(row.maxMinute, 8);
    EXPECT_EQ(row.maxMagnitude, 0.5);
    EXPECT_EQ(row.endHour, 9);
    EXPECT_EQ(row.endMinute, 10);
    EXPECT_EQ(row.totalStartHour, 11);
    EXPECT_EQ(row.totalStartMinute, 12);
    EXPECT_EQ(row.totalEndHour, 13);
    EXPECT_EQ(row.totalEndMinute, 14);
    EXPECT_TRUE(row.hasTotalPhase);
    EXPECT_EQ(state_.listRows[2].year, 0);
    EXPECT_EQ(state_.listCount, 5);
  }
}

TEST_F(SimulationCall, AnySearchPhaseButOneSearchesAndEndsAtZero) {
  // 2 (the run and year buttons) and 3 (left by the solar list) both mean: search.
  for (std::uint8_t phase : {0, 2, 3}) {
    state_.mjd = m2000(2012);
    state_.searchPhase = phase;
    hikagami(view_);
    EXPECT_EQ(state_.searchPhase, 0) << int(phase);
    EXPECT_EQ(state_.listRows[1].month, 4) << int(phase);
    EXPECT_EQ(state_.listRows[1].day, 21) << int(phase);
  }
}

TEST_F(SimulationCall, ListModeHandsOverToTheListWithoutDrawingTheSimulation) {
  state_.listMode = 1;
  hikagami(view_);
  ASSERT_FALSE(log_.Lines().empty());
  EXPECT_EQ(log_.Lines().front(), R"({"ui":"visible","control":"Command1","value":false})");
  gesshoku(view_);
  for (const std::string& line : log_.Lines()) {
    EXPECT_EQ(line.find(R"("items":["SUN"])"), std::string::npos);
    EXPECT_EQ(line.find(R"("items":["地球の本影"])"), std::string::npos);
    EXPECT_EQ(line.find(R"("items":["MOON"])"), std::string::npos);
  }
}

}  // namespace
}  // namespace mirato

// The main window's behaviour: start-up and the year prompt, the modes, the run and year buttons,
// pause, the coordinates and the timer, with the views stood in for by recorders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "constants/Constants.h"
#include "app/Controller.h"
#include "platform/CanvasBase.h"
#include "platform/ReadNumber.h"
#include "platform/recording/RecordingCanvas.h"
#include "platform/recording/RecordingShell.h"

namespace mirato {
namespace {

struct ViewCall {
  std::string view;
  double mjd;
  int viewMode;
  int listMode;
  int searchPhase;
  double observerLongitude;
};

class ControllerTest : public ::testing::Test {
 protected:
  ControllerTest() : canvas_(&log_), shell_(log_), controller_(canvas_, shell_, Recorders()) {}

  Views Recorders() {
    const auto record = [this](const char* name) {
      return [this, name](ViewContext& view) {
        calls_.push_back({name, view.state.mjd, view.state.viewMode, view.state.listMode,
                          view.state.searchPhase, view.state.observerLongitude});
      };
    };
    return Views{record("hikagami"),
                 record("gesshoku"),
                 record("solarList"),
                 record("lunarList"),
                 record("hikagami3"),
                 record("gesshoku3"),
                 record("seiza"),
                 record("print"),
                 [this](ViewContext&, double x, double y) {
                   mouse_.push_back({x, y});
                 },
                 {},
                 {},
                 {}};
  }

  void StartWith(const std::string& answer) {
    shell_.QueueAnswer(answer);
    controller_.Start();
  }

  const AppState& State() { return controller_.State(); }

  EventLog log_;
  RecordingCanvas canvas_;
  RecordingShell shell_;
  std::vector<ViewCall> calls_;
  std::vector<std::pair<double, double>> mouse_;
  Controller controller_;
};

TEST_F(ControllerTest, StartUpShowsTheFirstSolarEclipseOfTheTypedYear) {
  shell_.SetToday({2026, 12, 20});
  StartWith("2001");
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].view, "hikagami");
  EXPECT_EQ(calls_[0].mjd, 51909.625);  // 1 January 2001 0:00 local = 31 December 2000 15:00 UT
  EXPECT_EQ(calls_[0].viewMode, 0);
  EXPECT_EQ(calls_[0].listMode, 0);
  EXPECT_EQ(State().facing, "n");
  EXPECT_FALSE(shell_.Visible(ControlId::Command3));
  EXPECT_FALSE(shell_.Visible(ControlId::Label4));
  const std::string ask =
      R"({"ui":"ask","prompt":"年数を西暦で入力してください。","title":"年数の設定","default":"2026","answer":"2001"})";
  EXPECT_NE(std::find(log_.Lines().begin(), log_.Lines().end(), ask), log_.Lines().end());
}

TEST_F(ControllerTest, YearPromptAcceptsNegativeFractionalAndPaddedYears) {
  for (const auto& [answer, year] :
       std::vector<std::pair<std::string, double>>{{"-500", -500},
                                                   {"1582.5", 1582.5},
                                                   {" 2012 ", 2012},
                                                   {"9000", 9000},
                                                   {"-9000", -9000},
                                                   {"２０１２", 2012},
                                                   {"　２0１2　", 2012}}) {
    EventLog log;
    NullCanvas surface;
    RecordingShell shell(log);
    Controller controller(surface, shell, Recorders());
    shell.QueueAnswer(answer);
    controller.Start();
    EXPECT_FALSE(controller.Ended()) << answer;
    EXPECT_EQ(controller.State().year, year) << answer;
  }
}

TEST_F(ControllerTest, EveryExitOfTheYearPromptEndsTheProgramWithoutAView) {
  for (const std::optional<std::string>& answer : std::vector<std::optional<std::string>>{
           std::nullopt, "", "   ", "abc", "12abc", "9000.5", "-9001", "0", "0.0", "1e999"}) {
    EventLog log;
    NullCanvas surface;
    RecordingShell shell(log);
    calls_.clear();
    Controller controller(surface, shell, Recorders());
    shell.QueueAnswer(answer);
    controller.Start();
    EXPECT_TRUE(controller.Ended()) << answer.value_or("(cancel)");
    EXPECT_TRUE(shell.Ended());
    EXPECT_TRUE(calls_.empty());
    controller.Click(ControlId::Command4);  // nothing happens after the end
    EXPECT_TRUE(calls_.empty());
  }
}

struct ModeCase {
  ControlId option;
  int viewMode;
  int listMode;  // -1: left to the list start
  bool timerOn;
  bool command1Shown;
  const char* view;  // the view called, or "" for none
  double mjdOffset;  // from floor(mjd)
};

TEST_F(ControllerTest, OptionButtonsSetModeTimerButtonsAndInstant) {
  StartWith("2012");
  const ModeCase cases[] = {
      {ControlId::Option6, 0, -1, false, false, "solarList", NAN},
      {ControlId::Option1, 2, 0, true, true, "", -13},
      {ControlId::Option7, 1, 0, false, false, "gesshoku", -13},
      {ControlId::Option8, 1, -1, false, false, "lunarList", NAN},
      {ControlId::Option2, 3, 0, true, true, "", -13},
      {ControlId::Option5, 0, 0, false, false, "hikagami", -13},
      {ControlId::Option3, 4, 0, false, false, "seiza", 22.0 / 24.0},
  };
  for (const ModeCase& c : cases) {
    calls_.clear();
    controller_.MutableState().mjd = 56000.75;
    controller_.Click(c.option);
    EXPECT_EQ(State().viewMode, c.viewMode) << SpecOf(c.option).name;
    if (c.listMode >= 0) {
      EXPECT_EQ(State().listMode, c.listMode) << SpecOf(c.option).name;
    }
    EXPECT_EQ(shell_.TimerEnabled(), c.timerOn) << SpecOf(c.option).name;
    EXPECT_EQ(shell_.Visible(ControlId::Command1), c.command1Shown) << SpecOf(c.option).name;
    if (*c.view) {
      ASSERT_EQ(calls_.size(), 1u) << SpecOf(c.option).name;
      EXPECT_EQ(calls_[0].view, c.view);
      if (!std::isnan(c.mjdOffset)) {
        EXPECT_EQ(calls_[0].mjd, 56000 + c.mjdOffset);
      }
    } else {
      EXPECT_TRUE(calls_.empty()) << SpecOf(c.option).name;
      EXPECT_EQ(State().mjd, 56000 + c.mjdOffset);
    }
  }
  EXPECT_EQ(shell_.TimerInterval(), 1);
}

TEST_F(ControllerTest, ProgressChartsSetTheirColoursAndClear) {
  StartWith("2012");
  controller_.Click(ControlId::Option1);
  EXPECT_EQ(canvas_.State().backColor, PaletteColor(Palette::Cyan));
  EXPECT_EQ(canvas_.State().foreColor, PaletteColor(Palette::Black));
  controller_.Click(ControlId::Option2);
  EXPECT_EQ(canvas_.State().backColor, PaletteColor(Palette::Navy));
  EXPECT_EQ(canvas_.State().foreColor, PaletteColor(Palette::White));
}

// The planetarium stops a running timer, so that its sky stays at the time it was set to (after a
// chart, or after the timer was resumed in another view); Label3 stays as it was.
TEST_F(ControllerTest, PlanetariumStopsTheTimerAndLeavesTheYearLabel) {
  StartWith("2012");
  controller_.Click(ControlId::Option1);  // timer on
  ASSERT_TRUE(shell_.TimerEnabled());
  controller_.Click(ControlId::Option3);
  EXPECT_FALSE(shell_.TimerEnabled()) << "after a chart";
  EXPECT_EQ(State().mjd, std::floor(State().mjd) + 22.0 / 24.0);

  controller_.Click(ControlId::Option5);
  controller_.Click(ControlId::Command1);  // resumed in the solar view's mode
  ASSERT_TRUE(shell_.TimerEnabled());
  controller_.Click(ControlId::Option3);
  EXPECT_FALSE(shell_.TimerEnabled()) << "after a resume";

  controller_.Click(ControlId::Option5);
  controller_.Click(ControlId::Command2);  // a year jump shows Label3
  controller_.Click(ControlId::Option3);
  EXPECT_TRUE(shell_.Visible(ControlId::Label3)) << "the year label stays";
}

TEST_F(ControllerTest, ClickOnTheSelectedOptionDoesNothing) {
  StartWith("2012");
  calls_.clear();
  controller_.Click(ControlId::Option5);
  EXPECT_TRUE(calls_.empty());
  controller_.Click(ControlId::Option3);
  controller_.Click(ControlId::Option3);
  EXPECT_EQ(calls_.size(), 1u);
}

TEST_F(ControllerTest, RunNextByMode) {
  StartWith("2012");
  calls_.clear();
  controller_.MutableState().mjd = 56000.75;
  controller_.Click(ControlId::Command4);
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].view, "hikagami");
  EXPECT_EQ(calls_[0].mjd, 56013);
  EXPECT_EQ(calls_[0].searchPhase, 2);

  controller_.Click(ControlId::Option3);
  controller_.MutableState().mjd = 56000.9;
  calls_.clear();
  controller_.Click(ControlId::Command4);
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].view, "seiza");
  EXPECT_EQ(calls_[0].mjd, 56000) << "0:00 Universal Time of the day";

  controller_.MutableState().viewMode = StarChart;  // entered from the control bar
  calls_.clear();
  controller_.Click(ControlId::Command4);
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(shell_.TimerEnabled()) << "the timer is switched on";
  EXPECT_EQ(shell_.TimerInterval(), 0) << "but it has never been given an interval";
}

TEST_F(ControllerTest, RunNextInAProgressChartStartsTheTimerAndSteps) {
  StartWith("2012");
  controller_.Click(ControlId::Option2);
  controller_.Click(ControlId::Command1);  // pause
  calls_.clear();
  controller_.Click(ControlId::Command4);
  EXPECT_TRUE(shell_.TimerEnabled());
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].view, "gesshoku3");
  EXPECT_EQ(calls_[0].searchPhase, 2);
}

struct JumpCase {
  ControlId button;
  double days;
  bool setsSearchPhase;
};

TEST_F(ControllerTest, YearJumpsMoveTheInstantAndShowTheYear) {
  StartWith("2012");
  const JumpCase cases[] = {
      {ControlId::Command8, -36525, true}, {ControlId::Command9, -3652, true},
      {ControlId::Command6, -730, true},   {ControlId::Command2, 365, false},
      {ControlId::Command10, 3652, true},  {ControlId::Command11, 36525, true},
  };
  for (const JumpCase& c : cases) {
    controller_.MutableState().mjd = 55926.625;  // 2012-01-01 0:00 local, 2011-12-31 15:00 UT
    controller_.MutableState().searchPhase = 1;
    calls_.clear();
    controller_.Click(c.button);
    EXPECT_EQ(State().mjd, 55926.625 + c.days) << SpecOf(c.button).name;
    EXPECT_EQ(State().searchPhase, c.setsSearchPhase ? 2 : 1) << SpecOf(c.button).name;
    EXPECT_TRUE(calls_.empty()) << "nothing is redrawn";
    EXPECT_TRUE(shell_.Visible(ControlId::Label3));
    EXPECT_FALSE(shell_.TimerEnabled());
  }
  // The year of mjd itself, in Universal Time: 2012-12-31 15:00 UT after "1年後" from 2011-12-31.
  controller_.MutableState().mjd = 55926.625;
  controller_.Click(ControlId::Command2);
  EXPECT_EQ(shell_.Caption(ControlId::Label3), "2012");
  controller_.MutableState().mjd = 55926.625;
  controller_.Click(ControlId::Command8);
  EXPECT_EQ(shell_.Caption(ControlId::Label3), "1911");
}

TEST_F(ControllerTest, YearLabelShowsNegativeYearsWithTheirSign) {
  StartWith("-500");
  controller_.Click(ControlId::Command2);
  EXPECT_EQ(shell_.Caption(ControlId::Label3), "-500");
}

TEST_F(ControllerTest, PauseAndResume) {
  StartWith("2012");
  controller_.Click(ControlId::Option1);
  shell_.SetBusyPointer(true);
  controller_.Click(ControlId::Command1);
  EXPECT_FALSE(shell_.TimerEnabled());
  EXPECT_FALSE(shell_.Busy()) << "pausing sets the arrow";
  controller_.Click(ControlId::Command1);
  EXPECT_TRUE(shell_.TimerEnabled());
  EXPECT_EQ(shell_.TimerInterval(), 1);
}

TEST_F(ControllerTest, TimerTickAdvancesOneMinuteAndStepsTheChart) {
  StartWith("2012");
  controller_.Click(ControlId::Option1);
  const double before = State().mjd;
  calls_.clear();
  controller_.TimerTick();
  EXPECT_EQ(State().mjd, before + 1.0 / 1440.0);
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].view, "hikagami3");
  controller_.Click(ControlId::Option3);
  calls_.clear();
  controller_.TimerTick();  // other modes: the tick only advances the instant
  EXPECT_TRUE(calls_.empty());
}

struct CoordinateCase {
  const char* longitude;
  const char* latitude;
  bool accepted;
};

TEST_F(ControllerTest, CoordinatesAreValidatedAndRejectedOnesUndoneSilently) {
  StartWith("2012");
  const CoordinateCase cases[] = {
      {"0", "0", true},       {"0.0", "35", false},       {" 0", "35", false},
      {"abc", "35", false},   {"12abc", "35", true},      {"180", "90", true},
      {"-180", "-90", true},  {"180.5", "35", false},     {"140", "abc", false},
      {"140", "90.5", false}, {"180.000001", "35", true}, {"140", "0", true},
      {"140", " 35", true},   {"1e999", "35", false},
  };
  for (const CoordinateCase& c : cases) {
    settei(controller_.MutableState());
    controller_.MutableState().longitudeText = "139.745";
    controller_.MutableState().latitudeText = "35.654";
    const double longitudeBefore = State().observerLongitude;
    const double latitudeBefore = State().observerLatitude;
    shell_.TypeText(ControlId::Text1, c.longitude);
    controller_.TextChanged(ControlId::Text1);
    shell_.TypeText(ControlId::Text2, c.latitude);
    controller_.TextChanged(ControlId::Text2);
    EXPECT_TRUE(shell_.Visible(ControlId::Command3));
    controller_.Click(ControlId::Command3);
    EXPECT_FALSE(shell_.Visible(ControlId::Command3));
    const std::string pair = std::string(c.longitude) + " / " + c.latitude;
    if (c.accepted) {
      EXPECT_EQ(State().observerLongitude,
                static_cast<double>(ReadNumberSingle(TrimBlanks(c.longitude))) / DEG)
          << pair;
      EXPECT_EQ(State().longitudeText, c.longitude) << pair;
      EXPECT_EQ(shell_.Text(ControlId::Text1), c.longitude) << pair << ": stays as typed";
    } else {
      EXPECT_EQ(State().observerLongitude, longitudeBefore) << pair;
      EXPECT_EQ(State().observerLatitude, latitudeBefore) << pair;
      EXPECT_EQ(shell_.Text(ControlId::Text1), "139.745") << pair;
      EXPECT_EQ(shell_.Text(ControlId::Text2), "35.654") << pair;
    }
  }
}

struct FullWidthCoordinateCase {
  const char* longitude;
  const char* latitude;
  float longitudeDegrees;  // NAN: refused
  float latitudeDegrees;
};

TEST_F(ControllerTest, FullWidthCoordinatesAreReadAsHalfWidthAndStayShownAsTyped) {
  StartWith("2012");
  const FullWidthCoordinateCase cases[] = {
      {"１３９．７", "３５．６５４", 139.7f, 35.654f},
      {"－７４．０", "４０．７", -74.0f, 40.7f},
      {"０", "０", 0, 0},
      {"　０", "35", NAN, NAN},  // a 0 beside a blank, as " 0"
      {"１８１", "35", NAN, NAN},
  };
  for (const FullWidthCoordinateCase& c : cases) {
    settei(controller_.MutableState());
    controller_.MutableState().longitudeText = "139.745";
    controller_.MutableState().latitudeText = "35.654";
    shell_.TypeText(ControlId::Text1, c.longitude);
    controller_.TextChanged(ControlId::Text1);
    shell_.TypeText(ControlId::Text2, c.latitude);
    controller_.TextChanged(ControlId::Text2);
    controller_.Click(ControlId::Command3);
    const std::string pair = std::string(c.longitude) + " / " + c.latitude;
    if (std::isnan(c.longitudeDegrees)) {
      EXPECT_EQ(State().observerLongitude, 139.745 / DEG) << pair;
      EXPECT_EQ(shell_.Text(ControlId::Text1), "139.745") << pair << ": undone";
      EXPECT_EQ(shell_.Text(ControlId::Text2), "35.654") << pair;
      continue;
    }
    EXPECT_EQ(State().observerLongitude, static_cast<double>(c.longitudeDegrees) / DEG) << pair;
    EXPECT_EQ(State().observerLatitude, static_cast<double>(c.latitudeDegrees) / DEG) << pair;
    EXPECT_EQ(State().longitudeText, c.longitude) << pair << ": stored as typed";
    EXPECT_EQ(State().latitudeText, c.latitude) << pair;
    EXPECT_EQ(shell_.Text(ControlId::Text1), c.longitude) << pair << ": shown as typed";
  }
}

TEST_F(ControllerTest, AcceptedObserverIsTheSinglePrecisionValue) {
  StartWith("2012");
  EXPECT_EQ(State().observerLongitude, 139.745 / DEG) << "settei's double";
  controller_.Click(ControlId::Text1);
  EXPECT_TRUE(shell_.Visible(ControlId::Command3)) << "a click in a box shows O K as well";
  controller_.Click(ControlId::Command3);
  EXPECT_EQ(State().observerLongitude, static_cast<double>(139.745f) / DEG);
  EXPECT_EQ(State().observerLatitude, static_cast<double>(35.654f) / DEG);
}

TEST_F(ControllerTest, AWindowOpenedAtAPlaceShowsItsFirstViewFromThere) {
  shell_.SetCaption(ControlId::Text1, "137.21667");
  shell_.SetCaption(ControlId::Text2, "36.7");
  shell_.QueueAnswer("2035");
  controller_.Start(StartPlace::TheBoxes);
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].observerLongitude, static_cast<double>(137.21667f) / DEG);
  EXPECT_EQ(State().observerLatitude, static_cast<double>(36.7f) / DEG);
  EXPECT_EQ(State().longitudeText, "137.21667");
  EXPECT_FALSE(shell_.Visible(ControlId::Command3));

  // Boxes that do not read as coordinates leave the start at Tokyo, as typed text would.
  RecordingShell shell(log_);
  Controller controller(canvas_, shell, Recorders());
  shell.SetCaption(ControlId::Text1, "east");
  shell.QueueAnswer("2035");
  controller.Start(StartPlace::TheBoxes);
  EXPECT_EQ(controller.State().observerLongitude, 139.745 / DEG);
}

TEST_F(ControllerTest, MousePressesGoToTheViewsControlBar) {
  StartWith("2012");
  controller_.MouseDown(310, 470);
  ASSERT_EQ(mouse_.size(), 1u);
  EXPECT_EQ(mouse_[0], std::make_pair(310.0, 470.0));
}

TEST_F(ControllerTest, ExitEndsAtOnce) {
  StartWith("2012");
  controller_.Click(ControlId::Command5);
  EXPECT_TRUE(shell_.Ended());
  calls_.clear();
  controller_.TimerTick();
  controller_.Click(ControlId::Option3);
  EXPECT_TRUE(calls_.empty());
}

TEST(ControlsTable, HitTestFindsTheTopmostVisibleControl) {
  EventLog log;
  RecordingShell shell(log);
  EXPECT_EQ(shell.ControlAt(110, 495), ControlId::Command3);  // over the sky views' bar
  shell.SetVisible(ControlId::Command3, false);
  EXPECT_EQ(shell.ControlAt(110, 495), std::nullopt);
  EXPECT_EQ(shell.ControlAt(640, 440), ControlId::Option5);
  EXPECT_EQ(shell.ControlAt(765, 440), ControlId::Frame3);
  EXPECT_EQ(shell.ControlAt(10, 530), ControlId::Command7);
  EXPECT_EQ(shell.ControlAt(10, 519), std::nullopt);
}

}  // namespace
}  // namespace mirato

#include "app/Controller.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "app/Constants.h"
#include "platform/NumberForms.h"
#include "platform/ReadNumber.h"
#include "time/Calendar.h"

namespace mirato {

namespace {

constexpr Rgb kCyan = RGB(0, 255, 255);

// The year of today's date as the four-digit text the prompt offers.
std::string FourDigitYear(int year) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d", year);
  return text;
}

}  // namespace

Controller::Controller(Canvas& canvas, Shell& shell, Views views)
    : canvas_(canvas), shell_(shell), view_{state_, canvas, shell}, views_(std::move(views)) {}

void Controller::Start() {
  settei(state_);
  state_.longitudeText = shell_.Text(ControlId::Text1);
  state_.latitudeText = shell_.Text(ControlId::Text2);
  nen();
  if (ended_) return;
  state_.facing = std::string(1, 'n');  // (not = "n": a false -Wrestrict of GCC 12)
}

void Controller::nen() {
  canvas_.Clear();
  settei(state_);
  shell_.SetVisible(ControlId::Command3, false);

  const std::string answer(TrimBlanks(shell_.AskText(
      "年数を西暦で入力してください。", "年数の設定", FourDigitYear(shell_.Today().year))));
  if (answer.empty()) return EndProgram();
  const std::optional<double> number = StrictNumber(answer);
  if (!number || std::fabs(*number) > 9000) return EndProgram();
  const float year = ReadNumberSingle(answer);
  if (year == 0) return EndProgram();

  state_.mjd = m2000(year);
  StoreCalendarFields(state_, CalendarDate{year, 1, 1, 0, 0});

  canvas_.Clear();
  for (ControlId id : {ControlId::Command4, ControlId::Command6, ControlId::Command8,
                       ControlId::Command9, ControlId::Command10, ControlId::Command11}) {
    shell_.SetVisible(id, true);
  }
  shell_.SetVisible(ControlId::Label4, false);
  canvas_.Clear();
  state_.viewMode = SolarEclipse;
  state_.listMode = 0;
  views_.solarEclipse(view_);
}

void Controller::Click(ControlId id) {
  if (ended_) return;
  if (IsOptionButton(id)) {
    if (id == selectedOption_) return;  // only the button that becomes selected acts
    selectedOption_ = id;
    shell_.SetSelected(id);
    return SelectMode(id);
  }
  switch (id) {
    case ControlId::Command4: return RunNext();
    case ControlId::Command8: return YearJump(-36525, true);
    case ControlId::Command9: return YearJump(-3652, true);
    case ControlId::Command6: return YearJump(-730, true);
    case ControlId::Command2: return YearJump(365, false);
    case ControlId::Command10: return YearJump(3652, true);
    case ControlId::Command11: return YearJump(36525, true);
    case ControlId::Command1: return PauseResume();
    case ControlId::Command3: return AcceptCoordinates();
    case ControlId::Command5: return EndProgram();
    case ControlId::Command7: return views_.print(view_);
    case ControlId::Text1:
    case ControlId::Text2: return shell_.SetVisible(ControlId::Command3, true);
    default: return;  // labels and the frame do nothing
  }
}

void Controller::TextChanged(ControlId id) {
  if (ended_) return;
  if (id == ControlId::Text1 || id == ControlId::Text2) shell_.SetVisible(ControlId::Command3, true);
}

void Controller::MouseDown(double x, double y) {
  if (ended_) return;
  views_.mouseDown(view_, x, y);
}

void Controller::TimerTick() {
  if (ended_) return;
  state_.mjd = state_.mjd + 1.0 / 1440.0;
  if (state_.viewMode == SolarProgress) views_.solarProgress(view_);
  else if (state_.viewMode == LunarProgress) views_.lunarProgress(view_);
}

void Controller::SelectMode(ControlId option) {
  AppState& s = state_;
  const auto hideButtons = [&](bool hideLabel3) {
    shell_.SetVisible(ControlId::Command1, false);
    if (hideLabel3) shell_.SetVisible(ControlId::Label3, false);
  };
  switch (option) {
    case ControlId::Option5:  // 日食シュミレーション
      s.viewMode = SolarEclipse;
      s.listMode = 0;
      SetTimer(false, timerInterval_);
      hideButtons(true);
      canvas_.SetBackColor(kCyan);
      s.mjd = std::floor(s.mjd) - 13;
      return views_.solarEclipse(view_);
    case ControlId::Option6:  // 日食一覧表
      s.viewMode = SolarEclipse;
      SetTimer(false, timerInterval_);
      hideButtons(true);
      return views_.startSolarList(view_);
    case ControlId::Option1:  // 日食進行状況図
      s.viewMode = SolarProgress;
      s.listMode = 0;
      SetTimer(true, 1);
      shell_.SetVisible(ControlId::Command1, true);
      shell_.SetVisible(ControlId::Label3, false);
      canvas_.SetBackColor(PaletteColor(11));
      canvas_.SetForeColor(PaletteColor(0));
      canvas_.Clear();
      s.mjd = std::floor(s.mjd) - 13;
      return;  // the timer draws
    case ControlId::Option7:  // 月食シュミレーション
      s.viewMode = LunarEclipse;
      s.listMode = 0;
      SetTimer(false, timerInterval_);
      hideButtons(true);
      canvas_.SetBackColor(kCyan);
      s.mjd = std::floor(s.mjd) - 13;
      return views_.lunarEclipse(view_);
    case ControlId::Option8:  // 月食一覧表
      s.viewMode = LunarEclipse;
      SetTimer(false, timerInterval_);
      hideButtons(true);
      return views_.startLunarList(view_);
    case ControlId::Option2:  // 月食進行状況図
      s.viewMode = LunarProgress;
      s.listMode = 0;
      SetTimer(true, 1);
      shell_.SetVisible(ControlId::Command1, true);
      shell_.SetVisible(ControlId::Label3, false);
      canvas_.SetBackColor(PaletteColor(1));
      canvas_.SetForeColor(PaletteColor(15));
      canvas_.Clear();
      s.mjd = std::floor(s.mjd) - 13;
      return;
    case ControlId::Option3:  // プラネタリウム: the timer and Label3 stay as they are
      s.viewMode = Planetarium;
      s.listMode = 0;
      hideButtons(false);
      canvas_.SetBackColor(PaletteColor(1));
      canvas_.SetForeColor(PaletteColor(15));
      canvas_.Clear();
      s.mjd = std::floor(s.mjd) + 22.0 / 24.0;
      return views_.skyView(view_);
    default:
      return;
  }
}

void Controller::RunNext() {
  AppState& s = state_;
  s.mjd = std::floor(s.mjd) + 13;
  s.searchPhase = 2;
  shell_.SetVisible(ControlId::Label3, false);
  switch (s.viewMode) {
    case SolarEclipse: return views_.solarEclipse(view_);
    case LunarEclipse: return views_.lunarEclipse(view_);
    case Planetarium:
      s.mjd = s.mjd - 13;  // 0:00 Universal Time of the day
      return views_.skyView(view_);
    default:
      SetTimer(true, timerInterval_);
      if (s.viewMode == SolarProgress) views_.solarProgress(view_);
      else if (s.viewMode == LunarProgress) views_.lunarProgress(view_);
      return;  // the star charts draw nothing
  }
}

void Controller::YearJump(double days, bool resetsSearch) {
  state_.mjd = state_.mjd + days;
  if (resetsSearch) state_.searchPhase = 2;
  tugihe();
}

void Controller::tugihe() {
  SetTimer(false, timerInterval_);
  // The year of mjd itself, in Universal Time, without the local offset.
  const CalendarDate date = m2400(state_.mjd);
  state_.year = date.year;
  state_.month = date.month;
  state_.day = date.day;
  shell_.SetCaption(ControlId::Label3, PlainText(state_.year));
  shell_.SetVisible(ControlId::Label3, true);
}

void Controller::PauseResume() {
  shell_.SetVisible(ControlId::Label3, false);
  if (!timerEnabled_) {
    SetTimer(true, timerInterval_);
  } else {
    SetTimer(false, timerInterval_);
    shell_.SetBusyPointer(false);
  }
}

void Controller::AcceptCoordinates() {
  // A value of 0 counts only when the text is exactly "0": anything else reading as 0 is a typo.
  const auto readCoordinate = [&](ControlId box, double limit, float& value) {
    const std::string text = shell_.Text(box);
    value = ReadNumberSingle(TrimBlanks(text));
    return !(value == 0 && text != "0") && !(std::fabs(value) > limit);
  };
  float longitude = 0;
  float latitude = 0;
  const bool longitudeOk = readCoordinate(ControlId::Text1, 180, longitude);
  const bool latitudeOk = readCoordinate(ControlId::Text2, 90, latitude);
  if (longitudeOk && latitudeOk) {
    state_.observerLongitude = longitude / DEG;
    state_.observerLatitude = latitude / DEG;
    state_.longitudeText = shell_.Text(ControlId::Text1);
    state_.latitudeText = shell_.Text(ControlId::Text2);
  } else {
    shell_.SetCaption(ControlId::Text1, state_.longitudeText);
    shell_.SetCaption(ControlId::Text2, state_.latitudeText);
  }
  shell_.SetVisible(ControlId::Command3, false);
}

void Controller::EndProgram() {
  ended_ = true;
  shell_.EndProgram();
}

void Controller::SetTimer(bool enabled, int intervalMs) {
  timerEnabled_ = enabled;
  timerInterval_ = intervalMs;
  shell_.SetTimer(enabled, intervalMs);
}

}  // namespace mirato

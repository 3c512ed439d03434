#include "app/Controller.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "app/FrameSources.h"
#include "app/InputRules.h"
#include "constants/Constants.h"
#include "eclipse/map/views/MapViews.h"
#include "platform/NumberForms.h"
#include "platform/ShownTexts.h"
#include "time/Calendar.h"
#include "time/CivilCalendar.h"

namespace mirato {

namespace {

// The year of today's date as the four-digit text the prompt offers.
std::string FourDigitYear(int year) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d", year);
  return text;
}

// The Modified Julian Day (UT) at which the zone's clocks show the local day count given (the
// count of a 0:00): the offset read at the local time taken as UT, then again at the instant it
// gives, so that a day on which the clocks change starts at its own offset.
double LocalMidnight(double localMjd, const TimeZone& zone) {
  constexpr double UNIX_EPOCH_MJD = 40587;
  const auto offsetDays = [&zone](double mjd) {
    const double seconds = std::round((mjd - UNIX_EPOCH_MJD) * SECONDS_PER_DAY_COUNT);
    return zone.OffsetAt(static_cast<std::int64_t>(seconds)) / double(SECONDS_PER_DAY_COUNT);
  };
  return localMjd - offsetDays(localMjd - offsetDays(localMjd));
}

}  // namespace

Controller::Controller(Canvas& canvas, Shell& shell, Views views)
    : canvas_(canvas),
      shell_(shell),
      view_{state_, canvas, shell, FramesFor(EclipseModel::Seed, SearchMethod::Fast)},
      views_(std::move(views)) {}

void Controller::SetSearchMethod(SearchMethod method) {
  search_ = method;
  view_.frames = FramesFor(model_, search_);
}

void Controller::SetModel(EclipseModel model, const OutputZone& zone) {
  model_ = model;
  zone_ = zone.zone;
  view_.frames = FramesFor(model_, search_);
  views_ = ProgramViews(model, zone);
  // A map on show, drawn again by the new views: what is seen there, in the new zone's times.
  if (ShowsMap()) MapEvent({MapInputKind::Redraw});
}

bool Controller::ShowsMap() const {
  return state_.viewMode == SolarMap || state_.viewMode == LunarMap;
}

// 日食マップ / 月食マップ: shown with a model that has the maps, for the eclipse views, named after
// the kind of eclipse they show.
void Controller::ShowMapButton() {
  if (!views_.openMap) return;  // hidden from the start
  const bool eclipses = state_.viewMode <= LunarProgress || ShowsMap();
  shell_.SetVisible(ControlId::Command12, eclipses);
  const bool lunar = state_.viewMode == LunarEclipse || state_.viewMode == LunarProgress ||
                     state_.viewMode == LunarMap;
  shell_.SetCaption(ControlId::Command12,
                    lunar ? Shown("Controls", "月食マップ") : Shown("Controls", "日食マップ"));
}

void Controller::OpenMap() {
  if (!views_.openMap) return;
  SetTimer(false, timerInterval_);
  shell_.SetVisible(ControlId::Command1, false);
  shell_.SetVisible(ControlId::Label3, false);
  views_.openMap(view_);
  ShowMapButton();
}

void Controller::MapEvent(const MapInput& input) {
  if (ended_ || !ShowsMap() || !views_.mapInput) return;
  const std::optional<map::GeoPoint> picked = views_.mapInput(view_, input);
  if (!picked) return;
  shell_.SetCaption(ControlId::Text1, map::CoordinateText(picked->longitude));
  shell_.SetCaption(ControlId::Text2, map::CoordinateText(picked->latitude));
  AcceptCoordinates();
}

void Controller::Start(StartPlace place) {
  ShowMapButton();
  settei(state_);
  state_.longitudeText = shell_.Text(ControlId::Text1);
  state_.latitudeText = shell_.Text(ControlId::Text2);
  nen(place);
  if (ended_) return;
  state_.facing = std::string(1, 'n');  // (not = "n": a false -Wrestrict of GCC 12)
}

void Controller::nen(StartPlace place) {
  canvas_.Clear();
  settei(state_);
  if (place == StartPlace::TheBoxes) AcceptCoordinates();
  shell_.SetVisible(ControlId::Command3, false);

  // The modern model's window takes a date too, and its views start from 0:00 of it in their
  // zone.
  const std::string typed = shell_.AskText(
      model_.IsSeed()
          ? Shown("YearPrompt", "年数を西暦で入力してください。")
          : Shown("YearPrompt", "年数を西暦で入力してください（日付も可：2035-09-02）。"),
      Shown("YearPrompt", "年数の設定"), FourDigitYear(shell_.Today().year));
  if (const std::optional<CalendarDate> date =
          model_.IsSeed() ? std::nullopt : ReadDateAnswer(typed)) {
    state_.mjd = LocalMidnight(m2200(date->year, date->month, date->day), zone_);
    StoreCalendarFields(state_, *date);
  } else {
    const YearReading answer = ReadYearAnswer(typed);
    if (answer.fault != YearFault::None) return EndProgram();
    state_.mjd = m2000(answer.year);
    StoreCalendarFields(state_, CalendarDate{answer.year, 1, 1, 0, 0});
  }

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
    // Only the button that becomes selected acts (or, from a map, the one selected before it).
    if (id == selectedOption_ && !ShowsMap()) return;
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
    case ControlId::Command12: return OpenMap();
    case ControlId::Text1:
    case ControlId::Text2: return shell_.SetVisible(ControlId::Command3, true);
    default: return;  // labels and the frame do nothing
  }
}

void Controller::TextChanged(ControlId id) {
  if (ended_) return;
  if (id == ControlId::Text1 || id == ControlId::Text2)
    shell_.SetVisible(ControlId::Command3, true);
}

void Controller::MouseDown(double x, double y) {
  if (ended_) return;
  if (ShowsMap()) return MapEvent({MapInputKind::Press, x, y});
  if (views_.choiceAt) {
    if (const std::optional<ViewChoice> choice = views_.choiceAt(view_, x, y)) {
      return Choose(*choice);
    }
  }
  views_.mouseDown(view_, x, y);
}

// The option button chosen as by its click, the view starting from the instant chosen.
void Controller::Choose(const ViewChoice& choice) {
  selectedOption_ = choice.option;
  shell_.SetSelected(choice.option);
  SelectMode(choice.option, choice.mjd);
}

void Controller::TimerTick() {
  if (ended_) return;
  state_.mjd = state_.mjd + MINUTE_DAYS;
  if (state_.viewMode == SolarProgress) views_.solarProgress(view_);
  else if (state_.viewMode == LunarProgress) views_.lunarProgress(view_);
}

namespace {

enum class TimerChoice { Off, EveryMillisecond };
enum class ListModeChoice { Cleared, SetByTheList };
enum class PauseButton { Hidden, Shown };
enum class YearLabel { Hidden, Unchanged };
enum class InstantChoice { Unchanged, ThirteenDaysBack, SevenLocalNextMorning };

// What each option button does when it becomes the selected one, in the order it does it.
struct ModeChoice {
  ControlId option;
  std::uint8_t viewMode;
  ListModeChoice listMode;
  TimerChoice timer;
  PauseButton pauseButton;  // Command1
  YearLabel yearLabel;      // Label3
  std::optional<Palette> backColor;
  std::optional<Palette> foreColor;  // with a text colour the surface is cleared again
  InstantChoice instant;
  std::function<void(ViewContext&)> Views::*view;  // then this view, or none
};

constexpr std::optional<Palette> NONE = std::nullopt;

constexpr ModeChoice kModes[] = {
    {.option = ControlId::Option5,  // 日食シュミレーション
     .viewMode = SolarEclipse,
     .listMode = ListModeChoice::Cleared,
     .timer = TimerChoice::Off,
     .pauseButton = PauseButton::Hidden,
     .yearLabel = YearLabel::Hidden,
     .backColor = Palette::Cyan,
     .foreColor = NONE,
     .instant = InstantChoice::ThirteenDaysBack,
     .view = &Views::solarEclipse},
    {.option = ControlId::Option6,  // 日食一覧表: the list start sets the rest
     .viewMode = SolarEclipse,
     .listMode = ListModeChoice::SetByTheList,
     .timer = TimerChoice::Off,
     .pauseButton = PauseButton::Hidden,
     .yearLabel = YearLabel::Hidden,
     .backColor = NONE,
     .foreColor = NONE,
     .instant = InstantChoice::Unchanged,
     .view = &Views::startSolarList},
    {.option = ControlId::Option1,  // 日食進行状況図: the timer draws
     .viewMode = SolarProgress,
     .listMode = ListModeChoice::Cleared,
     .timer = TimerChoice::EveryMillisecond,
     .pauseButton = PauseButton::Shown,
     .yearLabel = YearLabel::Hidden,
     .backColor = Palette::Cyan,
     .foreColor = Palette::Black,
     .instant = InstantChoice::ThirteenDaysBack,
     .view = nullptr},
    {.option = ControlId::Option7,  // 月食シュミレーション
     .viewMode = LunarEclipse,
     .listMode = ListModeChoice::Cleared,
     .timer = TimerChoice::Off,
     .pauseButton = PauseButton::Hidden,
     .yearLabel = YearLabel::Hidden,
     .backColor = Palette::Cyan,
     .foreColor = NONE,
     .instant = InstantChoice::ThirteenDaysBack,
     .view = &Views::lunarEclipse},
    {.option = ControlId::Option8,  // 月食一覧表: the list start sets the rest
     .viewMode = LunarEclipse,
     .listMode = ListModeChoice::SetByTheList,
     .timer = TimerChoice::Off,
     .pauseButton = PauseButton::Hidden,
     .yearLabel = YearLabel::Hidden,
     .backColor = NONE,
     .foreColor = NONE,
     .instant = InstantChoice::Unchanged,
     .view = &Views::startLunarList},
    {.option = ControlId::Option2,  // 月食進行状況図: the timer draws
     .viewMode = LunarProgress,
     .listMode = ListModeChoice::Cleared,
     .timer = TimerChoice::EveryMillisecond,
     .pauseButton = PauseButton::Shown,
     .yearLabel = YearLabel::Hidden,
     .backColor = Palette::Navy,
     .foreColor = Palette::White,
     .instant = InstantChoice::ThirteenDaysBack,
     .view = nullptr},
    // プラネタリウム: Label3 stays as it is. The timer stops, so that the sky stays at the time
    // set: a chart's timer left running would move it a minute a tick without a redraw.
    {.option = ControlId::Option3,
     .viewMode = Planetarium,
     .listMode = ListModeChoice::Cleared,
     .timer = TimerChoice::Off,
     .pauseButton = PauseButton::Hidden,
     .yearLabel = YearLabel::Unchanged,
     .backColor = Palette::Navy,
     .foreColor = Palette::White,
     .instant = InstantChoice::SevenLocalNextMorning,
     .view = &Views::skyView},
};

}  // namespace

void Controller::SelectMode(ControlId option, std::optional<double> instant) {
  for (const ModeChoice& mode : kModes) {
    if (mode.option != option) continue;
    state_.viewMode = mode.viewMode;
    if (mode.listMode == ListModeChoice::Cleared) state_.listMode = 0;
    if (mode.timer == TimerChoice::Off) SetTimer(false, timerInterval_);
    if (mode.timer == TimerChoice::EveryMillisecond) SetTimer(true, 1);
    shell_.SetVisible(ControlId::Command1, mode.pauseButton == PauseButton::Shown);
    if (mode.yearLabel == YearLabel::Hidden) shell_.SetVisible(ControlId::Label3, false);
    if (mode.backColor) canvas_.SetBackColor(PaletteColor(*mode.backColor));
    if (mode.foreColor) {
      canvas_.SetForeColor(PaletteColor(*mode.foreColor));
      canvas_.Clear();
    }
    if (instant) {
      state_.mjd = *instant;
    } else if (mode.instant == InstantChoice::ThirteenDaysBack) {
      state_.mjd = std::floor(state_.mjd) - 13;
    } else if (mode.instant == InstantChoice::SevenLocalNextMorning) {
      // 22:00 Universal Time of the current day, 7:00 local time of the next.
      state_.mjd = std::floor(state_.mjd) + 22.0 / 24.0;
    }
    if (mode.view) (views_.*mode.view)(view_);
    ShowMapButton();
    return;
  }
}

void Controller::RunNext() {
  AppState& s = state_;
  if (ShowsMap()) {
    shell_.SetVisible(ControlId::Label3, false);
    return MapEvent({MapInputKind::Next});
  }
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
  // The seed model's boxes read as its program read them; the other models take the same number
  // in double precision.
  const CoordinatePrecision precision =
      model_.IsSeed() ? CoordinatePrecision::Single : CoordinatePrecision::Double;
  const CoordinateReading longitude =
      ReadCoordinate(shell_.Text(ControlId::Text1), LONGITUDE_LIMIT, precision);
  const CoordinateReading latitude =
      ReadCoordinate(shell_.Text(ControlId::Text2), LATITUDE_LIMIT, precision);
  if (longitude.fault == CoordinateFault::None && latitude.fault == CoordinateFault::None) {
    state_.observerLongitude = longitude.degrees / DEG;
    state_.observerLatitude = latitude.degrees / DEG;
    state_.longitudeText = shell_.Text(ControlId::Text1);
    state_.latitudeText = shell_.Text(ControlId::Text2);
  } else {
    shell_.SetCaption(ControlId::Text1, state_.longitudeText);
    shell_.SetCaption(ControlId::Text2, state_.latitudeText);
  }
  shell_.SetVisible(ControlId::Command3, false);
  if (ShowsMap()) MapEvent({MapInputKind::Redraw});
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

#pragma once
// The main window's behaviour without the toolkit: it owns the state record and implements every
// event of the window against the drawing surface and the shell.
#include <optional>

#include "app/EclipseModel.h"
#include "app/OutputZone.h"
#include "app/SearchMethod.h"
#include "app/Views.h"
#include "platform/Controls.h"
#include "state/AppState.h"
#include "state/ViewContext.h"

namespace mirato {

// Where the window's first view is seen from: Tokyo, as the program starts, or the place the
// coordinate boxes were given before the start (a town chosen on the command line).
enum class StartPlace { Tokyo, TheBoxes };

class Controller {
 public:
  Controller(Canvas& canvas, Shell& shell, Views views = ProgramViews());

  // The window's Load event: constants, the coordinate texts, the year prompt, the first view.
  void Start(StartPlace place = StartPlace::Tokyo);
  // A click on a control: buttons, option buttons, the coordinate boxes.
  void Click(ControlId id);
  // A change of the text in Text1 or Text2.
  void TextChanged(ControlId id);
  // A mouse press on the window's surface (not on a control).
  void MouseDown(double x, double y);
  // One tick of Timer1.
  void TimerTick();
  // The pointer and the keys while an eclipse map is shown (nothing otherwise); a press on the
  // map that does not drag puts its place into the coordinate boxes and accepts them.
  void MapEvent(const MapInput& input);
  bool ShowsMap() const;

  // How the eclipse searches step (fast unless chosen otherwise); the results are the same.
  void SetSearchMethod(SearchMethod method);
  SearchMethod Search() const { return search_; }
  // Which model the views compute with (the program's own unless chosen otherwise): the eclipse
  // views' frames and the sky views' sky. The views become the program's own views of that model
  // (ProgramViews), the modern ones with their times in the zone given.
  void SetModel(EclipseModel model, const OutputZone& zone = ProgramZone());
  EclipseModel Model() const { return model_; }

  const AppState& State() const { return state_; }
  AppState& MutableState() { return state_; }  // for tests and the replay tool
  bool Ended() const { return ended_; }
  bool TimerEnabled() const { return timerEnabled_; }
  int TimerInterval() const { return timerInterval_; }
  ControlId SelectedOption() const { return selectedOption_; }

 private:
  void nen(StartPlace place);
  void tugihe();
  // instant, when given, in place of the instant the button sets.
  void SelectMode(ControlId option, std::optional<double> instant = std::nullopt);
  void Choose(const ViewChoice& choice);
  void RunNext();
  void YearJump(double days, bool resetsSearch);
  void PauseResume();
  void AcceptCoordinates();
  void EndProgram();
  void OpenMap();
  void ShowMapButton();
  void SetTimer(bool enabled, int intervalMs);

  AppState state_;
  Canvas& canvas_;
  Shell& shell_;
  ViewContext view_;
  SearchMethod search_ = SearchMethod::Fast;
  EclipseModel model_ = EclipseModel::Seed;
  TimeZone zone_ = ProgramZone().zone;  // the modern views', where a typed date starts
  Views views_;
  ControlId selectedOption_ = ControlId::Option5;
  bool timerEnabled_ = false;
  int timerInterval_ = 0;
  bool ended_ = false;
};

}  // namespace mirato

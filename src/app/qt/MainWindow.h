#pragma once
// Form1: the one working window. Its controls stand at fixed places of one logical layout over the
// drawing surface, which the window shows scaled to fit its client area, centred; they forward
// their events to the controller, and the window implements the shell the controller talks to.
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "app/Controller.h"
#include "app/EclipseModel.h"
#include "app/OutputZone.h"
#include "platform/Shell.h"
#include "platform/qt/FrameTimer.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/ScaledLayout.h"

class QAbstractButton;
class QTextEdit;

namespace mirato {

class BarKeys;
class PlaceField;
struct GazetteerPlace;
class CanvasWidget;
class FocusFrame;

class MainWindow final : public QWidget, public Shell {
 public:
  // The window computing its eclipses with the model given; its title names the modern one.
  // The model its eclipses are computed with, and for a model other than the seed the zone its
  // times are shown in.
  explicit MainWindow(EclipseModel model = EclipseModel::Seed,
                      const OutputZone& zone = ProgramZone());
  ~MainWindow() override;

  // The resolution of the window's picture on a printed page: device pixels to a logical pixel.
  static constexpr qreal kPrintedPictureRatio = 3;

  // Opens the window maximised, with or without a window manager; un-maximised it fits the
  // screen's free area with its frame.
  void ShowMaximized();
  // The window's Load event; call once the window is shown.
  void Start();
  // Before Start: the boxes at the place's coordinates, the place field (if any) naming it, and
  // the first view seen from there. The zone is the one the window was made with.
  void OpenAt(const GazetteerPlace& place);

  // Injection points for tests: the year prompt's answer, and the print dialog (it sets up the
  // printer and says whether to print; it may run the events as a modal dialog does), or a PDF
  // file that the page goes to without a dialog.
  void SetAskTextForTest(std::function<std::string(const std::string&)> ask) {
    askForTest_ = std::move(ask);
  }
  void SetPrintDialogForTest(std::function<bool(QPrinter&)> dialog) {
    printDialog_ = std::move(dialog);
  }
  void SetPdfTargetForTest(QString path);

  Controller& Program() { return controller_; }
  QtCanvas& Surface() { return canvas_; }
  QWidget* Control(ControlId id) const { return controls_.at(id); }
  CanvasWidget* SurfaceWidget() const { return canvasWidget_; }
  BarKeys* Bar() const { return bar_; }
  // The place field, under a model other than the seed's; nullptr under the seed model.
  PlaceField* Place() const { return place_; }
  // The zone the modern views give their times in.
  const OutputZone& Zone() const { return zone_; }
  // Where the logical layout stands in the client area.
  const ScaledLayout& Layout() const { return layout_; }
  const FrameTimer& Timer() const { return timer_; }

  // Shell
  void SetVisible(ControlId id, bool visible) override;
  void SetCaption(ControlId id, const std::string& text) override;
  std::string Text(ControlId id) const override;
  void SetSelected(ControlId id) override;
  void SetTimer(bool enabled, int intervalMs) override;
  void SetBusyPointer(bool busy) override;
  std::string AskText(const std::string& prompt, const std::string& title,
                      const std::string& defaultText) override;
  TodayDate Today() override;
  Printer* OpenPrinter() override;
  // The document named (its title, and the file name the dialog proposes), in landscape if asked.
  Printer* OpenPrinter(const PrintRequest& request) override;
  void EndProgram() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateControls();
  // The controller's events, and the bar's keys shown in the sky views after each.
  void Click(ControlId id);
  bool MapKeyPressed(int key);
  void MouseDown(double x, double y);
  void ShowTheBarInTheSkyViews();
  // A place chosen by name: its coordinates into the boxes, accepted as "O  K" accepts them, and
  // its zone for the views.
  void ChoosePlace(const GazetteerPlace& place);
  // Scales the layout to the client area: the picture, the controls' places and fonts.
  void LayOut();
  void PlaceControls();
  void FitTextBox(ControlId id);
  void ScaleDialogs();
  double DialogScale() const;
  std::optional<ControlId> TextBoxOf(QObject* object) const;

  QtCanvas canvas_;
  CanvasWidget* canvasWidget_ = nullptr;
  std::map<ControlId, QWidget*> controls_;
  FocusFrame* focusFrame_ = nullptr;
  BarKeys* bar_ = nullptr;
  PlaceField* place_ = nullptr;
  bool openedAtAPlace_ = false;
  EclipseModel model_;
  OutputZone zone_;
  ScaledLayout layout_;
  FrameTimer timer_;  // Timer1, at the pace of the display
  bool busy_ = false;
  std::unique_ptr<QtPrinter> printer_;
  std::function<std::string(const std::string&)> askForTest_;
  std::function<bool(QPrinter&)> printDialog_;
  Controller controller_;
};

}  // namespace mirato

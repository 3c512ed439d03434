#include "app/qt/MainWindow.h"

#include <QApplication>
#include <QDate>
#include <QFrame>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <cmath>
#include <utility>
#include <variant>

#include "app/PlaceOption.h"
#include "app/WindowTitle.h"
#include "app/qt/BarKeys.h"
#include "app/qt/FocusFrame.h"
#include "app/qt/PlaceField.h"
#include "places/PlaceSearch.h"
#include "platform/ShownTexts.h"
#include "platform/qt/CanvasWidget.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/WindowManager.h"

namespace mirato {

namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QTextEdit* MakeTextBox(QWidget* parent) {
  auto* box = new QTextEdit(parent);
  box->setAcceptRichText(false);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setLineWrapMode(QTextEdit::NoWrap);
  box->document()->setDocumentMargin(0);
  box->setFrameShape(QFrame::Box);
  box->setContentsMargins(0, 0, 0, 0);
  // Tab moves the focus on, as out of any box on the desktop; Enter still breaks the line.
  box->setTabChangesFocus(true);
  return box;
}

// The order of Tab through the controls: along the foot of the window from left to right (the
// coordinate boxes before their "O  K"), then the option buttons and the pause button.
constexpr ControlId kTabOrder[] = {
    ControlId::Command7, ControlId::Text1,     ControlId::Text2,     ControlId::Command3,
    ControlId::Command5, ControlId::Command8,  ControlId::Command9,  ControlId::Command6,
    ControlId::Command2, ControlId::Command10, ControlId::Command11, ControlId::Command4,
    ControlId::Option5,  ControlId::Option6,   ControlId::Option1,   ControlId::Option7,
    ControlId::Option8,  ControlId::Option2,   ControlId::Option3,   ControlId::Command1,
};

// The controls' faces at the layout's own size: the option buttons' compact one (the longest
// caption fits its 129 pixels), the window's for the rest.
constexpr int kOptionFacePixels = 11;
constexpr int kFacePixels = 12;

// A pixel size scaled with the layout, whole pixels and not above the scaled size, so that every
// caption still fits its control.
int Scaled(int pixels, double scale) {
  return std::max(1, static_cast<int>(std::floor(pixels * scale + 1e-6)));
}

QRect ToQRect(const ClientRect& rect) { return QRect(rect.x, rect.y, rect.width, rect.height); }

void SetCentredText(QTextEdit* box, const QString& text) {
  box->setPlainText(text);
  QTextCursor all(box->document());
  all.select(QTextCursor::Document);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  all.mergeBlockFormat(centred);
}

}  // namespace

MainWindow::MainWindow(EclipseModel model, const OutputZone& zone)
    : canvas_(1.0),
      model_(model),
      zone_(zone),
      timer_([this] { controller_.TimerTick(); }),
      controller_(canvas_, *this) {
  controller_.SetModel(model_, zone_);
  setWindowTitle(ToQString(Shown("EclipseModel", WindowTitle(model))));
  setWindowIcon(QIcon(QStringLiteral(":/icons/mirato-astro.svg")));
  QPalette background = palette();
  background.setColor(QPalette::Window, QColor(0, 255, 255));
  setPalette(background);
  setAutoFillBackground(true);
  // Down to half the layout's size, so that it fits small screens at large scale factors.
  setMinimumSize(QtCanvas::kWidth / 2, QtCanvas::kHeight / 2);

  canvasWidget_ = new CanvasWidget(canvas_, this);
  canvasWidget_->OnMousePress([this](double x, double y) { MouseDown(x, y); });
  canvasWidget_->OnPointer(
      [this](double x, double y) {
        controller_.MapEvent({MapInputKind::Move, x, y});
      },
      [this](double x, double y) {
        controller_.MapEvent({MapInputKind::Release, x, y});
      },
      [this](double x, double y, double notches) {
        controller_.MapEvent({MapInputKind::Wheel, x, y, notches});
      },
      [this](int key) { return MapKeyPressed(key); });
  bar_ = new BarKeys(this, [this](double x, double y) { MouseDown(x, y); });
  CreateControls();
  if (!model_.IsSeed()) {
    place_ = new PlaceField(this, [this](const GazetteerPlace& place) { ChoosePlace(place); });
    setTabOrder(controls_.at(ControlId::Text2), place_);
  }
  focusFrame_ = new FocusFrame(this);
  for (const auto& [id, control] : controls_) focusFrame_->Watch(control);
  if (place_) focusFrame_->Watch(place_);
  LayOut();
}

MainWindow::~MainWindow() {
  if (busy_) QApplication::restoreOverrideCursor();
}

void MainWindow::CreateControls() {
  QWidget* frame = nullptr;
  for (const ControlSpec& described : AllControls()) {
    QWidget* widget = nullptr;
    const QString caption = ToQString(Shown("Controls", described.caption));
    switch (described.kind) {
      case ControlKind::Button: {
        auto* button = new QPushButton(caption, this);
        connect(button, &QPushButton::clicked, this, [this, id = described.id] { Click(id); });
        widget = button;
        break;
      }
      case ControlKind::Label: {
        auto* label = new QLabel(caption, this);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        label->setAutoFillBackground(true);
        if (described.id == ControlId::Label3) {
          QPalette colours = label->palette();
          colours.setColor(QPalette::Window, Qt::white);
          colours.setColor(QPalette::WindowText, Qt::black);
          label->setPalette(colours);
        }
        widget = label;
        break;
      }
      case ControlKind::TextBox: {
        QTextEdit* box = MakeTextBox(this);
        SetCentredText(box, caption);
        box->viewport()->installEventFilter(this);
        connect(box, &QTextEdit::textChanged, this, [this, id = described.id] {
          FitTextBox(id);
          controller_.TextChanged(id);
        });
        widget = box;
        break;
      }
      case ControlKind::Frame: {
        auto* group = new QFrame(this);
        group->setFrameShape(QFrame::Box);
        group->setAutoFillBackground(true);
        frame = group;
        widget = group;
        break;
      }
      case ControlKind::OptionButton: {
        auto* option = new QRadioButton(caption, frame);
        option->setChecked(described.id == ControlId::Option5);
        connect(option, &QRadioButton::clicked, this, [this, id = described.id] { Click(id); });
        widget = option;
        break;
      }
    }
    widget->setVisible(described.visibleAtStart);
    controls_[described.id] = widget;
  }
  for (std::size_t i = 1; i < std::size(kTabOrder); ++i) {
    setTabOrder(controls_.at(kTabOrder[i - 1]), controls_.at(kTabOrder[i]));
  }
  // The sky views' bar, above the foot of the window, before "印　刷" again.
  setTabOrder(controls_.at(std::end(kTabOrder)[-1]), bar_);
}

void MainWindow::Click(ControlId id) {
  controller_.Click(id);
  ShowTheBarInTheSkyViews();
}

// The keys of the eclipse maps: + and - zoom, the arrows move, Home shows the whole eclipse.
bool MainWindow::MapKeyPressed(int key) {
  if (!controller_.ShowsMap()) return false;
  std::optional<MapKey> mapKey;
  switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: mapKey = MapKey::ZoomIn; break;
    case Qt::Key_Minus: mapKey = MapKey::ZoomOut; break;
    case Qt::Key_Left: mapKey = MapKey::Left; break;
    case Qt::Key_Right: mapKey = MapKey::Right; break;
    case Qt::Key_Up: mapKey = MapKey::Up; break;
    case Qt::Key_Down: mapKey = MapKey::Down; break;
    case Qt::Key_Home: mapKey = MapKey::Whole; break;
    default: return false;
  }
  controller_.MapEvent({.kind = MapInputKind::Key, .key = *mapKey});
  return true;
}

void MainWindow::MouseDown(double x, double y) {
  controller_.MouseDown(x, y);
  ShowTheBarInTheSkyViews();
}

void MainWindow::OpenAt(const GazetteerPlace& place) {
  openedAtAPlace_ = true;
  SetCaption(ControlId::Text1, LongitudeText(place));
  SetCaption(ControlId::Text2, LatitudeText(place));
  if (place_) place_->Name(place);
}

void MainWindow::ChoosePlace(const GazetteerPlace& place) {
  SetCaption(ControlId::Text1, LongitudeText(place));
  SetCaption(ControlId::Text2, LatitudeText(place));
  Click(ControlId::Command3);
  // A zone the system's time-zone data lacks leaves the views' zone as it was.
  const std::variant<OutputZone, std::string> zone = ReadOutputZone(ZoneOf(place));
  if (const auto* read = std::get_if<OutputZone>(&zone)) {
    zone_ = *read;
    controller_.SetModel(model_, zone_);
  }
}

void MainWindow::ShowTheBarInTheSkyViews() {
  bar_->setVisible(IsSkyView(controller_.State().viewMode));
}

void MainWindow::LayOut() {
  layout_ = ScaledLayout::Fit(QSize(QtCanvas::kWidth, QtCanvas::kHeight), size());
  canvasWidget_->setGeometry(rect());
  canvasWidget_->SetLayout(layout_);
  bar_->SetLayout(layout_);
  PlaceControls();
  focusFrame_->SetWidth(static_cast<int>(std::lround(2 * std::max(layout_.scale, 1.0))));
  focusFrame_->Place();
  ScaleDialogs();
}

// Every dialog (the year prompt, the print dialog and the dialogs it opens) in the controls' face
// at the window's scale, never smaller than at the layout's own size. Its controls take the
// dialog's face.
double MainWindow::DialogScale() const { return std::max(layout_.scale, 1.0); }

void MainWindow::ScaleDialogs() {
  QFont face = ScreenFont();
  face.setPixelSize(Scaled(kFacePixels, DialogScale()));
  if (QApplication::font("QDialog") != face) QApplication::setFont(face, "QDialog");
}

// Every control at its place in the scaled layout, with its face and its frame's lines scaled
// with it; the option buttons within Frame3.
void MainWindow::PlaceControls() {
  const double scale = layout_.scale;
  const QPoint frame = layout_.Map(ToQRect(ClientRectOf(ControlId::Frame3))).topLeft();
  const int lineWidth = std::max(1, static_cast<int>(std::lround(scale)));
  for (const ControlSpec& described : AllControls()) {
    QWidget* widget = controls_.at(described.id);
    QRect place = layout_.Map(ToQRect(ClientRectOf(described.id)));
    const bool option = described.kind == ControlKind::OptionButton;
    if (option) place.translate(-frame);
    widget->setGeometry(place);
    QFont face = ScreenFont();
    face.setPixelSize(Scaled(option ? kOptionFacePixels : kFacePixels, scale));
    widget->setFont(face);
    if (auto* lines = qobject_cast<QFrame*>(widget)) lines->setLineWidth(lineWidth);
    if (described.kind == ControlKind::TextBox) FitTextBox(described.id);
    if (option) {
      // A compact indicator, as small as the face (set anew only when it changes: a new style
      // sheet polishes the control again).
      const QString compact = QStringLiteral(
                                  "QRadioButton { spacing: %1px; } "
                                  "QRadioButton::indicator { width: %2px; height: %2px; }")
                                  .arg(std::lround(3 * scale))
                                  .arg(Scaled(kOptionFacePixels, scale));
      if (widget->styleSheet() != compact) widget->setStyleSheet(compact);
    }
  }
  if (place_) {
    // Under the coordinate boxes, as wide as both.
    place_->setGeometry(layout_.Map(QRect(0, 558, 177, 20)));
    QFont face = ScreenFont();
    face.setPixelSize(Scaled(kFacePixels, scale));
    place_->setFont(face);
  }
}

// A box holding more than one line (Enter breaks the line) grows downwards to show them all, as
// far as the window allows: the lines read as one number, and none of it may be out of sight.
void MainWindow::FitTextBox(ControlId id) {
  auto* box = static_cast<QTextEdit*>(controls_.at(id));
  QRect place = layout_.Map(ToQRect(ClientRectOf(id)));
  const int lines = box->document()->blockCount();
  if (lines > 1) {
    const int lineHeight = QFontMetrics(box->font()).height();
    place.setHeight(std::min(place.height() + (lines - 1) * lineHeight, height()));
    if (place.bottom() >= height()) place.moveBottom(height() - 1);
    box->raise();
  }
  if (box->geometry() != place) box->setGeometry(place);
  box->verticalScrollBar()->setValue(0);
}

// A window manager maximises the window and keeps its frame on the screen; the size asked for
// before is the size it has when un-maximised: the layout scaled to fit the screen's free area
// with room for the frame. Without one nothing maximises it, so it asks for the size of the free
// area itself; only the size: a position set by hand would leave a frame's title bar above the
// screen.
void MainWindow::ShowMaximized() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QSize free = screen->availableGeometry().size();
    if (HasWindowManager()) {
      const QSize layoutSize(QtCanvas::kWidth, QtCanvas::kHeight);
      const double scale = ScaledLayout::Fit(layoutSize, free * 0.9).scale;
      resize((QSizeF(layoutSize) * scale).toSize().expandedTo(minimumSize()));
    } else {
      resize(free);
    }
  }
  showMaximized();
}

void MainWindow::Start() {
  controller_.Start(openedAtAPlace_ ? StartPlace::TheBoxes : StartPlace::Tokyo);
}

void MainWindow::resizeEvent(QResizeEvent*) { LayOut(); }

std::optional<ControlId> MainWindow::TextBoxOf(QObject* object) const {
  for (ControlId id : {ControlId::Text1, ControlId::Text2}) {
    if (static_cast<QTextEdit*>(controls_.at(id))->viewport() == object) return id;
  }
  return std::nullopt;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (const std::optional<ControlId> box = TextBoxOf(watched)) Click(*box);
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::SetVisible(ControlId id, bool visible) { controls_.at(id)->setVisible(visible); }

void MainWindow::SetCaption(ControlId id, const std::string& text) {
  QWidget* widget = controls_.at(id);
  const QString caption = QString::fromStdString(text);
  if (auto* box = qobject_cast<QTextEdit*>(widget)) {
    const QSignalBlocker quiet(box);  // the controller's own change is not the user's
    SetCentredText(box, caption);
    FitTextBox(id);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(caption);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(caption);
  }
}

std::string MainWindow::Text(ControlId id) const {
  QWidget* widget = controls_.at(id);
  if (auto* box = qobject_cast<QTextEdit*>(widget)) return box->toPlainText().toStdString();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
  return {};
}

void MainWindow::SetSelected(ControlId id) {
  if (auto* option = qobject_cast<QRadioButton*>(controls_.at(id))) {
    const QSignalBlocker quiet(option);
    option->setChecked(true);
  }
}

void MainWindow::SetTimer(bool enabled, int intervalMs) {
  if (enabled && intervalMs > 0) timer_.Start(intervalMs);
  else timer_.Stop();
}

void MainWindow::SetBusyPointer(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

std::string MainWindow::AskText(const std::string& prompt, const std::string& title,
                                const std::string& defaultText) {
  if (askForTest_) return askForTest_(defaultText);
  QInputDialog dialog(nullptr);
  dialog.setWindowTitle(QString::fromStdString(title));
  dialog.setLabelText(QString::fromStdString(prompt));
  dialog.setTextValue(QString::fromStdString(defaultText));
  dialog.setInputMode(QInputDialog::TextInput);
  // Its margins and spacing scaled as its face is (the dialog makes its layout when first sized).
  dialog.adjustSize();
  if (QLayout* lines = dialog.layout()) {
    const double scale = DialogScale();
    const QMargins margins = lines->contentsMargins();
    lines->setContentsMargins(static_cast<int>(std::lround(margins.left() * scale)),
                              static_cast<int>(std::lround(margins.top() * scale)),
                              static_cast<int>(std::lround(margins.right() * scale)),
                              static_cast<int>(std::lround(margins.bottom() * scale)));
    const int spacing = lines->spacing() >= 0
                            ? lines->spacing()
                            : dialog.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    lines->setSpacing(static_cast<int>(std::lround(spacing * scale)));
  }
  dialog.adjustSize();
  if (QScreen* screen = this->screen()) {
    dialog.move(screen->availableGeometry().center() - dialog.rect().center());
  }
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.textValue().toStdString();
}

TodayDate MainWindow::Today() {
  const QDate today = QDate::currentDate();
  return {today.year(), today.month(), today.day()};
}

// The page shows the picture of the click: the modal print dialog holds the animation, which goes
// on when the dialog closes.
Printer* MainWindow::OpenPrinter() { return OpenPrinter(PrintRequest{}); }

Printer* MainWindow::OpenPrinter(const PrintRequest& request) {
  printer_.reset();
  const QImage shown = canvas_.Picture(kPrintedPictureRatio);
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (!request.name.empty()) printer->setDocName(ToQString(request.name));
  if (request.landscape) printer->setPageOrientation(QPageLayout::Landscape);
  const bool animating = timer_.IsActive();
  timer_.Stop();
  bool accepted = false;
  if (printDialog_) {
    accepted = printDialog_(*printer);
  } else {
    QPrintDialog dialog(printer.get(), this);
    accepted = dialog.exec() == QDialog::Accepted;
  }
  if (animating) timer_.Resume();
  if (!accepted) return nullptr;
  SetUpForTwips(*printer);
  printer_ = std::make_unique<QtPrinter>(std::move(printer), shown);
  return printer_.get();
}

void MainWindow::SetPdfTargetForTest(QString path) {
  printDialog_ = [path = std::move(path)](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return true;
  };
}

void MainWindow::EndProgram() {
  timer_.Stop();
  close();
  QCoreApplication::exit(0);
}

}  // namespace mirato

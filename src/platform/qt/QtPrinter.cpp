#include "platform/qt/QtPrinter.h"

#include <QFontMetrics>

#include "platform/qt/QtFonts.h"

namespace mirato {

void SetUpForTwips(QPrinter& printer) {
  printer.setFullPage(false);
  printer.setResolution(1440);
}

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer, QImage windowPicture)
    : printer_(std::move(printer)), windowPicture_(std::move(windowPicture)) {}

QtPrinter::~QtPrinter() {
  if (painter_) painter_->end();
}

QPainter& QtPrinter::Page() {
  if (!painter_) {
    painter_.emplace();
    if (!painter_->begin(printer_.get())) {
      painter_.reset();
      static QPainter inactive;  // a failing printer prints nothing
      return inactive;
    }
    const double scale = printer_->resolution() / 1440.0;
    if (scale != 1.0) painter_->scale(scale, scale);
    painter_->setFont(PrinterFont());
    ascent_ = QFontMetrics(PrinterFont(), printer_.get()).ascent();
    if (scale != 1.0) ascent_ = static_cast<int>(ascent_ / scale);
  }
  return *painter_;
}

void QtPrinter::PaintText(double x, double y, const std::string& text) {
  QPainter& page = Page();
  if (!page.isActive()) return;
  page.setPen(Qt::black);
  page.drawText(QPointF(x, y + ascent_), QString::fromStdString(text));
}

void QtPrinter::EndDocument() {
  if (painter_) {
    painter_->end();
    painter_.reset();
  }
  ResetPosition();
}

void QtPrinter::PrintWindowImage() {
  QPainter page;
  if (!page.begin(printer_.get())) return;
  page.setRenderHint(QPainter::LosslessImageRendering, true);
  // The picture fits the printable area inside one-inch margins, keeping its proportions.
  const QRectF printable = printer_->pageLayout().paintRectPixels(printer_->resolution());
  const double margin = printer_->resolution();
  const QSizeF room(printable.width() - 2 * margin, printable.height() - 2 * margin);
  const QSizeF size = windowPicture_.deviceIndependentSize().scaled(room, Qt::KeepAspectRatio);
  page.drawImage(QRectF(QPointF(margin, margin), size), windowPicture_);
  page.end();
}

}  // namespace mirato

#pragma once
// The printer page on a QPrinter, addressed in twips from the top-left corner of the printable
// area, as desktop printing counts: at 1440 dots to the inch one device unit is one twip; a
// printer that refuses that resolution gets a scaled painter.
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <optional>

#include "platform/Printer.h"

namespace mirato {

class QtPrinter final : public PrinterBase {
 public:
  // The printer is set up by the caller (print dialog or a PDF file); the window's picture is the
  // one shown when the print command was given.
  QtPrinter(std::unique_ptr<QPrinter> printer, QImage windowPicture);
  ~QtPrinter() override;

  void EndDocument() override;
  void PrintWindowImage() override;

 protected:
  void PaintText(double x, double y, const std::string& text) override;

 private:
  QPainter& Page();

  std::unique_ptr<QPrinter> printer_;
  QImage windowPicture_;
  std::optional<QPainter> painter_;
  int ascent_ = 0;
};

// Prepares a printer for a page in twips: 1440 dots to the inch, from the printable area's corner
// (not the paper's edge, which a printer cannot reach).
void SetUpForTwips(QPrinter& printer);

}  // namespace mirato

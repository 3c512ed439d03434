#pragma once
// The printer page on a QPrinter, addressed in twips: at 1440 dots to the inch one device unit is
// one twip; a printer that refuses that resolution gets a scaled painter.
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <optional>

#include "platform/Printer.h"

namespace mirato {

class QtCanvas;

class QtPrinter final : public PrinterBase {
 public:
  // The printer is set up by the caller (print dialog or a PDF file); the window's picture comes
  // from the canvas.
  QtPrinter(std::unique_ptr<QPrinter> printer, QtCanvas& windowPicture);
  ~QtPrinter() override;

  void EndDocument() override;
  void PrintWindowImage() override;

 protected:
  void PaintText(double x, double y, const std::string& text) override;

 private:
  QPainter& Page();

  std::unique_ptr<QPrinter> printer_;
  QtCanvas& windowPicture_;
  std::optional<QPainter> painter_;
  int ascent_ = 0;
};

// Prepares a printer for a page in twips: high resolution, full page, 1440 dots to the inch.
void SetUpForTwips(QPrinter& printer);

}  // namespace mirato

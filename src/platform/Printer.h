#pragma once
// The printer page: text at positions in twips (1440 to the inch) from the top-left corner of
// the page's printable area, y downward, with the same text rules as the window's surface.
#include "platform/Canvas.h"
#include "platform/TextMetrics.h"

namespace mirato {

struct PrinterState {
  double textX = 0;  // twips
  double textY = 0;  // twips
};

class Printer {
 public:
  virtual ~Printer() = default;

  virtual const PrinterState& State() const = 0;
  virtual void SetTextX(double twips) = 0;
  virtual void SetTextY(double twips) = 0;
  virtual void PrintItems(const TextItems& items, Ending ending) = 0;
  // Ends the print job and releases it to the printer.
  virtual void EndDocument() = 0;
  // Prints the window's current picture as one page, a job of its own.
  virtual void PrintWindowImage() = 0;
};

// The text position kept the same way by every printer; a concrete printer only puts each item
// on the page and ends the job.
class PrinterBase : public Printer {
 public:
  const PrinterState& State() const override { return state_; }
  void SetTextX(double twips) override { state_.textX = twips; }
  void SetTextY(double twips) override { state_.textY = twips; }
  void PrintItems(const TextItems& items, Ending ending) override {
    for (const std::string& item : items) {
      if (!item.empty()) PaintText(state_.textX, state_.textY, item);
      state_.textX += PRINTER_TEXT.Width(item);
    }
    if (ending == Ending::NewLine) {
      state_.textX = 0;
      state_.textY += PRINTER_TEXT.lineHeight;
    }
  }

 protected:
  // One item with its top-left corner at (x, y) twips.
  virtual void PaintText(double x, double y, const std::string& text) = 0;
  void ResetPosition() { state_ = {}; }

 private:
  PrinterState state_;
};

}  // namespace mirato

#pragma once
// A printer that logs every operation with its arguments and the text position before and after.
#include "platform/Printer.h"
#include "platform/recording/EventLog.h"

namespace mirato {

class RecordingPrinter final : public PrinterBase {
 public:
  explicit RecordingPrinter(EventLog& log) : log_(log) {}

  void SetTextX(double twips) override;
  void SetTextY(double twips) override;
  void PrintItems(const TextItems& items, Ending ending) override;
  void EndDocument() override;
  void PrintWindowImage() override;

  int DocumentsEnded() const { return documentsEnded_; }
  int WindowImagesPrinted() const { return windowImages_; }

 protected:
  void PaintText(double, double, const std::string&) override {}

 private:
  EventLog& log_;
  int documentsEnded_ = 0;
  int windowImages_ = 0;
};

}  // namespace mirato

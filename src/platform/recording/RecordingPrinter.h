#pragma once
// A printer that keeps every operation as a record and writes each one to the replay log, with
// its arguments and the text position before and after.
#include <vector>

#include "platform/Printer.h"
#include "platform/recording/CanvasRecord.h"
#include "platform/recording/EventLog.h"

namespace mirato {

enum class PrinterOp { SetTextX, SetTextY, PrintItems, EndDocument, PrintWindowImage };

struct PrinterRecord {
  PrinterOp op = PrinterOp::SetTextX;
  double coordinate = 0;  // SetTextX, SetTextY: twips
  TextItems items;        // PrintItems
  Ending ending = Ending::None;
  RecordedPoint textBefore, textAfter;  // PrintItems: twips
};

class RecordingPrinter final : public PrinterBase {
 public:
  explicit RecordingPrinter(EventLog& log) : log_(log) {}

  void SetTextX(double twips) override;
  void SetTextY(double twips) override;
  void PrintItems(const TextItems& items, Ending ending) override;
  void EndDocument() override;
  void PrintWindowImage() override;

  const std::vector<PrinterRecord>& Records() const { return records_; }
  void Forget() { records_.clear(); }

 protected:
  void PaintText(double, double, const std::string&) override {}

 private:
  void Keep(PrinterRecord record) { records_.push_back(std::move(record)); }

  EventLog& log_;
  std::vector<PrinterRecord> records_;
};

}  // namespace mirato

#include "platform/recording/RecordingPrinter.h"

namespace mirato {

namespace {

PrinterRecord Record(PrinterOp op, double coordinate = 0) {
  PrinterRecord record;
  record.op = op;
  record.coordinate = coordinate;
  return record;
}

}  // namespace

void RecordingPrinter::SetTextX(double twips) {
  PrinterBase::SetTextX(twips);
  log_.Write(JsonObject().Add("printer", "SetTextX").Add("x", twips));
  Keep(Record(PrinterOp::SetTextX, twips));
}

void RecordingPrinter::SetTextY(double twips) {
  PrinterBase::SetTextY(twips);
  log_.Write(JsonObject().Add("printer", "SetTextY").Add("y", twips));
  Keep(Record(PrinterOp::SetTextY, twips));
}

void RecordingPrinter::PrintItems(const TextItems& items, Ending ending) {
  const RecordedPoint before{State().textX, State().textY};
  PrinterBase::PrintItems(items, ending);
  const RecordedPoint after{State().textX, State().textY};
  log_.Write(JsonObject()
                 .Add("printer", "PrintItems")
                 .Add("items", items)
                 .Add("ending", Name(ending))
                 .AddPoint("textBefore", before.x, before.y)
                 .AddPoint("textAfter", after.x, after.y));
  PrinterRecord record = Record(PrinterOp::PrintItems);
  record.items = items;
  record.ending = ending;
  record.textBefore = before;
  record.textAfter = after;
  Keep(std::move(record));
}

void RecordingPrinter::EndDocument() {
  ResetPosition();
  log_.Write(JsonObject().Add("printer", "EndDocument"));
  Keep(Record(PrinterOp::EndDocument));
}

void RecordingPrinter::PrintWindowImage() {
  log_.Write(JsonObject().Add("printer", "PrintWindowImage"));
  Keep(Record(PrinterOp::PrintWindowImage));
}

}  // namespace mirato

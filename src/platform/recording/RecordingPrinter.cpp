#include "platform/recording/RecordingPrinter.h"

namespace mirato {

void RecordingPrinter::SetTextX(double twips) {
  PrinterBase::SetTextX(twips);
  log_.Write(JsonObject().Add("printer", "SetTextX").Add("x", twips));
  Keep({.op = PrinterOp::SetTextX, .coordinate = twips});
}

void RecordingPrinter::SetTextY(double twips) {
  PrinterBase::SetTextY(twips);
  log_.Write(JsonObject().Add("printer", "SetTextY").Add("y", twips));
  Keep({.op = PrinterOp::SetTextY, .coordinate = twips});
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
  Keep({.op = PrinterOp::PrintItems, .items = items, .ending = ending, .textBefore = before,
        .textAfter = after});
}

void RecordingPrinter::EndDocument() {
  ResetPosition();
  log_.Write(JsonObject().Add("printer", "EndDocument"));
  Keep({.op = PrinterOp::EndDocument});
}

void RecordingPrinter::PrintWindowImage() {
  log_.Write(JsonObject().Add("printer", "PrintWindowImage"));
  Keep({.op = PrinterOp::PrintWindowImage});
}

}  // namespace mirato

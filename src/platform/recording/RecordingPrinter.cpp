#include "platform/recording/RecordingPrinter.h"

namespace mirato {

void RecordingPrinter::SetTextX(double twips) {
  PrinterBase::SetTextX(twips);
  log_.Write(JsonObject().Add("printer", "SetTextX").Add("x", twips));
}

void RecordingPrinter::SetTextY(double twips) {
  PrinterBase::SetTextY(twips);
  log_.Write(JsonObject().Add("printer", "SetTextY").Add("y", twips));
}

void RecordingPrinter::PrintItems(const TextItems& items, Ending ending) {
  const double beforeX = State().textX;
  const double beforeY = State().textY;
  PrinterBase::PrintItems(items, ending);
  log_.Write(JsonObject()
                 .Add("printer", "PrintItems")
                 .Add("items", items)
                 .Add("ending", Name(ending))
                 .AddPoint("textBefore", beforeX, beforeY)
                 .AddPoint("textAfter", State().textX, State().textY));
}

void RecordingPrinter::EndDocument() {
  ++documentsEnded_;
  ResetPosition();
  log_.Write(JsonObject().Add("printer", "EndDocument"));
}

void RecordingPrinter::PrintWindowImage() {
  ++windowImages_;
  log_.Write(JsonObject().Add("printer", "PrintWindowImage"));
}

}  // namespace mirato

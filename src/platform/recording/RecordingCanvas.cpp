#include "platform/recording/RecordingCanvas.h"

namespace mirato {

JsonObject RecordingCanvas::Op(std::string_view name) const {
  JsonObject object;
  object.Add("canvas", name);
  return object;
}

// Finishes an operation's entry with the text position before and after it.
void RecordingCanvas::Done(JsonObject& object, TextPoint before) {
  object.AddPoint("textBefore", before.x, before.y);
  object.AddPoint("textAfter", inner_.State().textX, inner_.State().textY);
  log_.Write(object);
}

void RecordingCanvas::Clear() {
  const TextPoint before = TextAt();
  inner_.Clear();
  JsonObject o = Op("Clear");
  o.Add("backColor", State().backColor);
  Done(o, before);
}

void RecordingCanvas::SetBackColor(Rgb color) {
  const TextPoint before = TextAt();
  inner_.SetBackColor(color);
  JsonObject o = Op("SetBackColor");
  o.Add("color", color);
  Done(o, before);
}

void RecordingCanvas::SetForeColor(Rgb color) {
  inner_.SetForeColor(color);
  log_.Write(Op("SetForeColor").Add("color", color));
}

void RecordingCanvas::SetFillColor(Rgb color) {
  inner_.SetFillColor(color);
  log_.Write(Op("SetFillColor").Add("color", color));
}

void RecordingCanvas::SetFillStyle(FillStyle style) {
  inner_.SetFillStyle(style);
  log_.Write(Op("SetFillStyle").Add("style", Name(style)));
}

void RecordingCanvas::SetDrawStyle(DrawStyle style) {
  inner_.SetDrawStyle(style);
  log_.Write(Op("SetDrawStyle").Add("style", Name(style)));
}

void RecordingCanvas::SetDrawWidth(int pixels) {
  inner_.SetDrawWidth(pixels);
  log_.Write(Op("SetDrawWidth").Add("width", pixels));
}

void RecordingCanvas::SetTextX(double x) {
  inner_.SetTextX(x);
  log_.Write(Op("SetTextX").Add("x", x));
}

void RecordingCanvas::SetTextY(double y) {
  inner_.SetTextY(y);
  log_.Write(Op("SetTextY").Add("y", y));
}

void RecordingCanvas::DrawLine(double x1, double y1, double x2, double y2, Rgb color) {
  const TextPoint before = TextAt();
  inner_.DrawLine(x1, y1, x2, y2, color);
  JsonObject o = Op("DrawLine");
  o.AddPoint("from", x1, y1).AddPoint("to", x2, y2).Add("color", color);
  o.Add("drawStyle", Name(State().drawStyle)).Add("drawWidth", State().drawWidth);
  Done(o, before);
}

void RecordingCanvas::DrawBox(double x1, double y1, double x2, double y2, Rgb color) {
  const TextPoint before = TextAt();
  inner_.DrawBox(x1, y1, x2, y2, color);
  JsonObject o = Op("DrawBox");
  o.AddPoint("from", x1, y1).AddPoint("to", x2, y2).Add("color", color);
  o.Add("fillStyle", Name(State().fillStyle)).Add("fillColor", State().fillColor);
  o.Add("drawStyle", Name(State().drawStyle)).Add("drawWidth", State().drawWidth);
  Done(o, before);
}

void RecordingCanvas::FillBox(double x1, double y1, double x2, double y2, Rgb color) {
  const TextPoint before = TextAt();
  inner_.FillBox(x1, y1, x2, y2, color);
  JsonObject o = Op("FillBox");
  o.AddPoint("from", x1, y1).AddPoint("to", x2, y2).Add("color", color);
  Done(o, before);
}

void RecordingCanvas::DrawCircle(double x, double y, double radius, Rgb color) {
  const TextPoint before = TextAt();
  inner_.DrawCircle(x, y, radius, color);
  JsonObject o = Op("DrawCircle");
  o.AddPoint("center", x, y).Add("radius", radius).Add("color", color);
  o.Add("fillStyle", Name(State().fillStyle)).Add("fillColor", State().fillColor);
  o.Add("drawStyle", Name(State().drawStyle)).Add("drawWidth", State().drawWidth);
  Done(o, before);
}

void RecordingCanvas::SetPixel(double x, double y, Rgb color) {
  const TextPoint before = TextAt();
  inner_.SetPixel(x, y, color);
  JsonObject o = Op("SetPixel");
  o.AddPoint("at", x, y).Add("color", color);
  Done(o, before);
}

void RecordingCanvas::PrintItems(const TextItems& items, Ending ending) {
  const TextPoint before = TextAt();
  inner_.PrintItems(items, ending);
  JsonObject o = Op("PrintItems");
  o.Add("items", items).Add("ending", Name(ending)).Add("color", State().foreColor);
  Done(o, before);
}

}  // namespace mirato

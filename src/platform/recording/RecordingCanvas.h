#pragma once
// A drawing surface that logs every operation with its arguments, the state it drew with and the
// text position before and after, and passes it on to the surface it wraps.
#include "platform/Canvas.h"
#include "platform/recording/EventLog.h"

namespace mirato {

class RecordingCanvas final : public Canvas {
 public:
  RecordingCanvas(Canvas& inner, EventLog& log) : inner_(inner), log_(log) {}

  const CanvasState& State() const override { return inner_.State(); }
  void Clear() override;
  void SetBackColor(Rgb color) override;
  void SetForeColor(Rgb color) override;
  void SetFillColor(Rgb color) override;
  void SetFillStyle(FillStyle style) override;
  void SetDrawStyle(DrawStyle style) override;
  void SetDrawWidth(int pixels) override;
  void SetTextX(double x) override;
  void SetTextY(double y) override;
  void DrawLine(double x1, double y1, double x2, double y2, Rgb color) override;
  void DrawBox(double x1, double y1, double x2, double y2, Rgb color) override;
  void FillBox(double x1, double y1, double x2, double y2, Rgb color) override;
  void DrawCircle(double x, double y, double radius, Rgb color) override;
  void SetPixel(double x, double y, Rgb color) override;
  void PrintItems(const TextItems& items, Ending ending) override;

 private:
  struct TextPoint {
    double x, y;
  };
  TextPoint TextAt() const { return {State().textX, State().textY}; }
  JsonObject Op(std::string_view name) const;
  void Done(JsonObject& object, TextPoint before);

  Canvas& inner_;
  EventLog& log_;
};

}  // namespace mirato

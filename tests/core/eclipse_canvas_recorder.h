#pragma once
// A drawing surface for the eclipse list and chart tests: it passes every operation on to a
// surface that keeps the state, and records the operations the lists and charts use, with the
// text position and colours they were made with.
#include <functional>
#include <string>
#include <vector>

#include "platform/CanvasBase.h"

namespace mirato::testing_eclipse {

struct CanvasCall {
  enum Kind { Clear, BackColor, ForeColor, FillStyleSet, TextX, TextY, Circle, FillBox, Text };
  Kind kind = Clear;
  double x = 0, y = 0;    // text: the position before; circle: the centre; box: the first corner
  double x2 = 0, y2 = 0;  // box: the second corner; circle: the radius in x2
  Rgb color{};            // outline, box, text, back or fore colour
  FillStyle fillStyle = FillStyle::Transparent;  // circle: the style it was drawn in
  Rgb fillColor{};                               // circle: the fill colour it was drawn with
  TextItems items;
  Ending ending = Ending::None;
};

// One line of text as the lists print it: each PrintItems call with its position, up to and
// including the call that ends the line.
struct PrintedLine {
  std::vector<CanvasCall> prints;
  // The x at which the item first appears, or -1.
  double XOf(const std::string& item) const {
    for (const CanvasCall& c : prints) {
      for (const std::string& i : c.items) {
        if (i == item) return c.x;
      }
    }
    return -1;
  }
};

class CanvasRecorder final : public Canvas {
 public:
  std::vector<CanvasCall> calls;
  std::function<void()> onClear;  // called at every Clear, also the one of SetBackColor

  void Forget() { calls.clear(); }
  std::vector<CanvasCall> OfKind(CanvasCall::Kind kind) const {
    std::vector<CanvasCall> found;
    for (const CanvasCall& c : calls) {
      if (c.kind == kind) found.push_back(c);
    }
    return found;
  }
  // The texts printed, cut into lines at every new-line ending (an unfinished line last).
  std::vector<PrintedLine> Lines() const {
    std::vector<PrintedLine> lines(1);
    for (const CanvasCall& c : calls) {
      if (c.kind != CanvasCall::Text) continue;
      lines.back().prints.push_back(c);
      if (c.ending == Ending::NewLine) lines.emplace_back();
    }
    if (lines.back().prints.empty()) lines.pop_back();
    return lines;
  }

  const CanvasState& State() const override { return inner_.State(); }
  void Clear() override {
    Record(CanvasCall::Clear);
    inner_.Clear();
    if (onClear) onClear();
  }
  void SetBackColor(Rgb color) override {
    Record(CanvasCall::BackColor).color = color;
    inner_.SetBackColor(color);
    if (onClear) onClear();
  }
  void SetForeColor(Rgb color) override {
    Record(CanvasCall::ForeColor).color = color;
    inner_.SetForeColor(color);
  }
  void SetFillColor(Rgb color) override { inner_.SetFillColor(color); }
  void SetFillStyle(FillStyle style) override {
    Record(CanvasCall::FillStyleSet).fillStyle = style;
    inner_.SetFillStyle(style);
  }
  void SetDrawStyle(DrawStyle style) override { inner_.SetDrawStyle(style); }
  void SetDrawWidth(int pixels) override { inner_.SetDrawWidth(pixels); }
  void SetTextX(double x) override {
    Record(CanvasCall::TextX).x = x;
    inner_.SetTextX(x);
  }
  void SetTextY(double y) override {
    Record(CanvasCall::TextY).y = y;
    inner_.SetTextY(y);
  }
  void DrawLine(double x1, double y1, double x2, double y2, Rgb color) override {
    inner_.DrawLine(x1, y1, x2, y2, color);
  }
  void DrawBox(double x1, double y1, double x2, double y2, Rgb color) override {
    inner_.DrawBox(x1, y1, x2, y2, color);
  }
  void FillBox(double x1, double y1, double x2, double y2, Rgb color) override {
    CanvasCall& c = Record(CanvasCall::FillBox);
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.color = color;
    inner_.FillBox(x1, y1, x2, y2, color);
  }
  void DrawCircle(double x, double y, double radius, Rgb color) override {
    CanvasCall& c = Record(CanvasCall::Circle);
    c.x = x;
    c.y = y;
    c.x2 = radius;
    c.color = color;
    c.fillStyle = State().fillStyle;
    c.fillColor = State().fillColor;
    inner_.DrawCircle(x, y, radius, color);
  }
  void SetPixel(double x, double y, Rgb color) override { inner_.SetPixel(x, y, color); }
  void PrintItems(const TextItems& items, Ending ending) override {
    CanvasCall& c = Record(CanvasCall::Text);
    c.x = State().textX;
    c.y = State().textY;
    c.color = State().foreColor;
    c.items = items;
    c.ending = ending;
    inner_.PrintItems(items, ending);
  }

 private:
  CanvasCall& Record(CanvasCall::Kind kind) {
    CanvasCall call;
    call.kind = kind;
    calls.push_back(call);
    return calls.back();
  }

  NullCanvas inner_;
};

}  // namespace mirato::testing_eclipse

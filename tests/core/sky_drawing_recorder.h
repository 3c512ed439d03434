#pragma once
// A drawing surface for the sky-view tests: it keeps the canvas state like every surface and
// records each painting it is asked for, with the colours and styles it was painted in.
#include <string>
#include <vector>

#include "platform/CanvasBase.h"

namespace mirato::testing_sky {

struct Painted {
  enum Kind { Clear, Line, Box, Circle, Pixel, Text } kind = Clear;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a circle's centre in x1, y1 and its radius in x2
  Rgb color{};                            // outline, line, pixel or text colour
  bool filled = false;
  Rgb fill{};
  DrawStyle drawStyle = DrawStyle::Solid;
  std::string text;
  friend bool operator==(const Painted&, const Painted&) = default;
};

class DrawingRecorder final : public CanvasBase {
 public:
  std::vector<Painted> painted;

  void Forget() { painted.clear(); }

  std::vector<Painted> OfKind(Painted::Kind kind) const {
    std::vector<Painted> found;
    for (const Painted& p : painted) {
      if (p.kind == kind) found.push_back(p);
    }
    return found;
  }
  // The texts painted, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Painted& p : painted) {
      if (p.kind == Painted::Text) texts.push_back(p.text);
    }
    return texts;
  }
  // The first text painted that equals text; null when there is none.
  const Painted* FindText(const std::string& text) const {
    for (const Painted& p : painted) {
      if (p.kind == Painted::Text && p.text == text) return &p;
    }
    return nullptr;
  }

 protected:
  static Painted Make(Painted::Kind kind, double x1, double y1, double x2, double y2, Rgb color) {
    Painted p;
    p.kind = kind;
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    p.color = color;
    return p;
  }

  void PaintClear(Rgb color) override { painted.push_back(Make(Painted::Clear, 0, 0, 0, 0, color)); }
  void PaintLine(double x1, double y1, double x2, double y2, Rgb color) override {
    Painted p = Make(Painted::Line, x1, y1, x2, y2, color);
    p.drawStyle = State().drawStyle;
    painted.push_back(p);
  }
  void PaintBox(double x1, double y1, double x2, double y2, Rgb outline, const Rgb* fill) override {
    Painted p = Make(Painted::Box, x1, y1, x2, y2, outline);
    p.filled = fill != nullptr;
    if (fill) p.fill = *fill;
    painted.push_back(p);
  }
  void PaintCircle(double x, double y, double radius, Rgb outline, const Rgb* fill) override {
    Painted p = Make(Painted::Circle, x, y, radius, 0, outline);
    p.filled = fill != nullptr;
    if (fill) p.fill = *fill;
    painted.push_back(p);
  }
  void PaintPixel(double x, double y, Rgb color) override {
    painted.push_back(Make(Painted::Pixel, x, y, 0, 0, color));
  }
  void PaintText(double x, double y, const std::string& text, Rgb color) override {
    Painted p = Make(Painted::Text, x, y, 0, 0, color);
    p.text = text;
    painted.push_back(p);
  }
};

}  // namespace mirato::testing_sky

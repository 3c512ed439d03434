#pragma once
// What a surface printed, as plain text: every item at the half-width cell of its x (x over the
// font's half-width advance, rounded), full-width characters two cells wide, one text line per
// line height. Blanks are transparent, as the surface prints text on a transparent background:
// they fill only cells that nothing else fills.
#include <string>
#include <vector>

#include "platform/CanvasBase.h"
#include "platform/PlacedText.h"
#include "platform/TextMetrics.h"

namespace mirato {

// The items of one line as one text, without trailing blanks.
std::string GridLine(const std::vector<PlacedText>& items, const TextMetrics& metrics);
// The lines from the topmost to the lowest item, one per line height; a line without an item is
// empty. No items give no lines.
std::vector<std::string> GridLines(const std::vector<PlacedText>& items,
                                   const TextMetrics& metrics);

// A surface that paints nothing and keeps what is printed on it since it was last cleared.
class TextCanvas final : public NullCanvas {
 public:
  // The items printed since the last clear or the last call, in the order they were printed.
  std::vector<PlacedText> TakeTexts();

 protected:
  void PaintClear(Rgb) override { texts_.clear(); }
  void PaintText(double x, double y, const std::string& text, Rgb color) override {
    texts_.push_back({text, x, y, color});
  }

 private:
  std::vector<PlacedText> texts_;
};

}  // namespace mirato

#include "platform/TextGrid.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace mirato {
namespace {

// One half-width cell of a line. A full-width character stands in its first cell and marks the
// second as its tail.
struct Cell {
  std::string glyph;  // empty: nothing printed here (or a tail)
  bool tail = false;

  bool Free() const { return glyph.empty() && !tail; }
};

const Cell BLANK_CELL{" ", false};

std::size_t CharacterLength(const std::string& text, std::size_t at) {
  std::size_t length = 1;
  while (at + length < text.size() &&
         (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) {
    ++length;
  }
  return length;
}

bool IsBlank(const std::string& character) { return character == " " || character == "\u3000"; }

class Line {
 public:
  // One character of the given width in cells at a cell.
  void Print(std::size_t at, const std::string& character, std::size_t width) {
    if (cells_.size() < at + width) cells_.resize(at + width);
    if (!IsBlank(character)) return Put(at, character, width);
    // A blank only fills free cells: as a whole where it can, otherwise cell by cell.
    bool free = true;
    for (std::size_t i = at; i < at + width; ++i) free = free && cells_[i].Free();
    if (free) return Put(at, character, width);
    for (std::size_t i = at; i < at + width; ++i) {
      if (cells_[i].Free()) cells_[i] = BLANK_CELL;
    }
  }

  std::string Text() const {
    std::string text;
    for (const Cell& cell : cells_) {
      if (!cell.tail) text += cell.glyph.empty() ? " " : cell.glyph;
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }

 private:
  // Empties a cell; a full-width character cut in half leaves a blank in its other half.
  void Vacate(std::size_t i) {
    if (cells_[i].tail) cells_[i - 1] = BLANK_CELL;
    else if (i + 1 < cells_.size() && cells_[i + 1].tail) cells_[i + 1] = BLANK_CELL;
    cells_[i] = Cell{};
  }

  void Put(std::size_t at, const std::string& character, std::size_t width) {
    for (std::size_t i = at; i < at + width; ++i) Vacate(i);
    cells_[at].glyph = character;
    for (std::size_t i = at + 1; i < at + width; ++i) cells_[i].tail = true;
  }

  std::vector<Cell> cells_;
};

std::size_t CellOf(double x, const TextMetrics& metrics) {
  return static_cast<std::size_t>(std::max(0.0, std::floor(x / metrics.halfWidth + 0.5)));
}

}  // namespace

std::string GridLine(const std::vector<PlacedText>& items, const TextMetrics& metrics) {
  Line line;
  for (const PlacedText& item : items) {
    std::size_t cell = CellOf(item.x, metrics);
    for (std::size_t at = 0; at < item.text.size();) {
      const std::string character = item.text.substr(at, CharacterLength(item.text, at));
      const auto width = static_cast<std::size_t>(TextCells(character));
      line.Print(cell, character, width);
      cell += width;
      at += character.size();
    }
  }
  return line.Text();
}

std::vector<std::string> GridLines(const std::vector<PlacedText>& items,
                                   const TextMetrics& metrics) {
  if (items.empty()) return {};
  double top = items.front().y;
  for (const PlacedText& item : items) top = std::min(top, item.y);
  std::map<std::size_t, std::vector<PlacedText>> byLine;
  for (const PlacedText& item : items) {
    const double line = std::floor((item.y - top) / metrics.lineHeight + 0.5);
    byLine[static_cast<std::size_t>(line)].push_back(item);
  }
  std::vector<std::string> lines(byLine.rbegin()->first + 1);
  for (const auto& [index, onLine] : byLine) lines[index] = GridLine(onLine, metrics);
  return lines;
}

std::vector<PlacedText> TextCanvas::TakeTexts() { return std::exchange(texts_, {}); }

}  // namespace mirato

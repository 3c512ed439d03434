#pragma once
#include <string>

#include "platform/Color.h"

namespace mirato {

// A text item where it went: its top-left corner, in the text colour of its PrintItems.
struct PlacedText {
  std::string text;
  double x = 0;
  double y = 0;
  Rgb color{};
  friend bool operator==(const PlacedText&, const PlacedText&) = default;
};

}  // namespace mirato

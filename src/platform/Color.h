#pragma once
// Colours of the drawing surface: RGB triples and the 16-colour palette.
#include <cstdint>

namespace mirato {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

constexpr Rgb RGB(int r, int g, int b) {
  return Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

// The 16-colour palette: 0 black, 1 blue, ... 7 white (light grey), 8 grey, ... 15 bright white.
// An index outside 0..15 gives black.
Rgb PaletteColor(int index);

}  // namespace mirato

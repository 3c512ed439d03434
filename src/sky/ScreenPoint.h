#pragma once

namespace mirato {

// A position on the drawing surface, pixels from the top-left corner, y downward.
struct ScreenPoint {
  double x;
  double y;
};

}  // namespace mirato

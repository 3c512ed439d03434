#include "sky/StarCatalogue.h"

#include <stdexcept>
#include <string>

namespace mirato {

namespace {

// The figure of a number inside [first, last], or std::out_of_range naming the reader.
const Constellation& FigureInRange(int number, int first, int last, const char* reader) {
  if (number < first || number > last) {
    throw std::out_of_range(std::string(reader) + ": no figure " + std::to_string(number));
  }
  return StarCatalogue()[static_cast<std::size_t>(number - 1)];
}

}  // namespace

const Constellation& kousei(int number) {
  return FigureInRange(number, 1, FIRST_KOUSEI2_FIGURE - 1, "kousei");
}

const Constellation& kousei2(int number) {
  return FigureInRange(number, FIRST_KOUSEI2_FIGURE, FIGURE_COUNT, "kousei2");
}

const Constellation& Figure(int number) {
  return number < FIRST_KOUSEI2_FIGURE ? kousei(number) : kousei2(number);
}

}  // namespace mirato

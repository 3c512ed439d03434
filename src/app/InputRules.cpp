#include "app/InputRules.h"

#include <cmath>
#include <optional>

#include "platform/ReadNumber.h"

namespace mirato {

YearReading ReadYearAnswer(std::string_view answer) {
  answer = TrimBlanks(answer);
  if (answer.empty()) return {0, YearFault::Empty};
  const std::optional<double> number = StrictNumber(answer);
  if (!number) return {0, YearFault::NotANumber};
  if (std::fabs(*number) > YEAR_LIMIT) return {0, YearFault::BeyondLimit};
  const float year = ReadNumberSingle(answer);
  if (year == 0) return {0, YearFault::Zero};
  return {year, YearFault::None};
}

CoordinateReading ReadCoordinate(std::string_view text, double limit) {
  const float degrees = ReadNumberSingle(TrimBlanks(text));
  if (degrees == 0 && text != "0") return {degrees, CoordinateFault::ReadsAsZero};
  if (std::fabs(degrees) > limit) return {degrees, CoordinateFault::BeyondLimit};
  return {degrees, CoordinateFault::None};
}

}  // namespace mirato

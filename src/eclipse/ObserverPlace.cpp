#include "eclipse/ObserverPlace.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "constants/Constants.h"
#include "time/Observer.h"

namespace mirato {

ObserverPlace PlaceAt(double latitude) {
  const double rho = m4500(latitude) / EARTH_RADIUS_KM;
  const double geocentricLatitude = m4400(latitude, 0);
  return {rho * std::cos(geocentricLatitude), rho * std::sin(geocentricLatitude)};
}

const ObserverPlace& KeptPlaceAt(double latitude) {
  constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
  thread_local std::uint64_t keptBits = std::bit_cast<std::uint64_t>(NONE);
  thread_local ObserverPlace kept = PlaceAt(NONE);
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(latitude);
  if (bits != keptBits) {
    kept = PlaceAt(latitude);
    keptBits = bits;
  }
  return kept;
}

}  // namespace mirato

#include "state/AppState.h"

#include "constants/Constants.h"

namespace mirato {

void settei(AppState& state) {
  state.monthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  state.observerLongitude = TOKYO_LONGITUDE_DEGREES / DEG;
  state.observerLatitude = TOKYO_LATITUDE_DEGREES / DEG;
}

}  // namespace mirato

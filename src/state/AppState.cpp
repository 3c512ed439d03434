#include "state/AppState.h"

#include "constants/Constants.h"

namespace mirato {

void settei(AppState& state) {
  state.observerLongitude = TOKYO_LONGITUDE_DEGREES / DEG;
  state.observerLatitude = TOKYO_LATITUDE_DEGREES / DEG;
}

}  // namespace mirato

#pragma once
// The observer's place as the solar frame needs it: the distance from the Earth's axis and from
// the equator's plane, in Earth radii, at height 0.

namespace mirato {

struct ObserverPlace {
  double rhoCos;  // rho cos(geocentric latitude)
  double rhoSin;  // rho sin(geocentric latitude)
};

// From m4500 and m4400 at the latitude (radians).
ObserverPlace PlaceAt(double latitude);

// The place of the last latitude asked for, kept while the latitude stays the same to the bit (a
// search asks for thousands of frames at one place): the same values as computed afresh.
const ObserverPlace& KeptPlaceAt(double latitude);

}  // namespace mirato

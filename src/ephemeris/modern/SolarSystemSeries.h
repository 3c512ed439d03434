#pragma once
// The two series of the modern model, evaluated: the Earth's heliocentric place from VSOP87D
// and the Moon's geocentric place from ELP2000-82B (EarthSeriesTable.h, MoonSeriesTable.h, made
// by tools/modern_series/make_series.py). Both on the mean ecliptic of date, the time argument
// TT (as TDB).
//
// The powers of time that multiply the periodic terms' amplitudes (the slow changes of the
// orbits: the Earth's eccentricity and perihelion, the Moon's inequalities that follow them) are
// taken in full over the years the program accepts and held beyond 120 centuries from J2000
// (-10000 ... 14000), so that farther out the places stay finite and the distances near their
// true sizes. The Moon's mean arguments and the Earth's mean motion run on with the time itself
// everywhere, so that neither body ever stands still. In full, the Earth's eccentricity follows a
// numerical integration of the planets at -9000 within 1.5e-4 (held at 60 centuries, 4.8e-3);
// docs/modern-model.md has the measurements.

namespace mirato::modern {

// Spherical ecliptic coordinates of date: longitude from the mean equinox of date and latitude
// (radians), distance (km).
struct EclipticPlace {
  double longitude, latitude, distanceKm;
};

// The Earth's heliocentric place at t (Julian centuries of TT from J2000), VSOP87D.
EclipticPlace HeliocentricEarth(double t);

// The Moon's geocentric place at t: ELP2000-82B's longitude on the ecliptic of date with the
// Moon's mean longitude of MoonSeriesTable.h, the IAU 2006 general precession added to refer it
// to the mean equinox of date; latitude; distance.
EclipticPlace GeocentricMoon(double t);

// The same with only each table's largest terms (2" or 2 km and more for the Moon, 1e-5 for the
// Earth, each at its greatest over the years before the powers are held: 498 of the Moon's 1131
// terms, 62 of the Earth's 459): for the quick tests of a search, which allow for the difference
// (CoarsePlaces.h).
EclipticPlace CoarseHeliocentricEarth(double t);
EclipticPlace CoarseGeocentricMoon(double t);

// The sums above run four terms at a time, in vectors of four lanes where the processor has
// AVX2 (FourLanesAvailable), of two otherwise (SeriesLanes.h); summed a term at a time, the
// reference, they are the same to the last bit. All four series one way or another, to show it.
enum class SeriesSums { TermByTerm, TwoLanes, FourLanes };
struct SeriesPlaces {
  EclipticPlace earth, moon, coarseEarth, coarseMoon;
};
SeriesPlaces SeriesPlacesSummed(double t, SeriesSums sums);
bool FourLanesAvailable();

// The time of the amplitudes' powers: t clamped to +/-120 centuries.
double AmplitudeTime(double t);

}  // namespace mirato::modern

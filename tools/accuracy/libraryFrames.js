'use strict';
// Eclipse frames from the library's ephemeris and geometry, with the program's simplifications
// as options, so that they can be put into the library's model one at a time.
//
// A frame holds what the contacts depend on, in arcminutes: d, the distance between the
// centres of the Moon and of the Sun (solar, seen from the observer) or of the umbra (lunar, seen
// from the Earth's centre), and the two radii. The library's geometry is that of its eclipse
// functions: the Sun corrected for light time and aberration, the Moon geometric, the observer on
// the library's ellipsoid, the umbra the cone of a Sun of 695,700 km behind an Earth of
// 6,371 + 88 km, a Moon of 1,737.4 km.
//
// Options (each true or false):
//   deltaT        the ephemeris at Terrestrial Time (the library's ΔT); false: at Universal Time
//   cosDec        d the true angle; false: sqrt(Δα² + Δδ²) in right ascension and declination
//                 of date, the right-ascension difference not multiplied by cos δ
//   programRadii  the program's radii: solar a Sun of 695,989 km and a Moon of 1,738.68 km
//                 (arctan of radius over distance); lunar an umbra of 0.76 × the Moon's parallax
//                 (on 6,378.16 km) and a Moon of 1,738 km
//   sunParallax   (solar) the Sun seen from the observer; false: from the Earth's centre
const A = require('astronomy-engine');
const {MJD_OF_J2000} = require('./windows');

const ARCMIN_PER_RADIAN = 180 * 60 / Math.PI;
const LIBRARY_KM = {sun: 695700, moon: 1737.4, earthShadow: 6371 + 88};
const PROGRAM_KM = {sun: 695989, solarMoon: 1738.68, lunarMoon: 1738, earth: 6378.16};
const UMBRA_PER_PARALLAX = 0.76;

const minus = (a, b) => ({x: a.x - b.x, y: a.y - b.y, z: a.z - b.z});
const dot = (a, b) => a.x * b.x + a.y * b.y + a.z * b.z;
const length = (a) => Math.sqrt(dot(a, a));
const crossLength = (a, b) => Math.hypot(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z,
    a.x * b.y - a.y * b.x);

// The bodies at each instant (MJD, Universal Time): geocentric Sun and Moon and the observer's
// geocentric place (AU, J2000 equator), and the rotation to the equator and equinox of date.
function libraryBodies(times, observer, deltaT) {
  A.SetDeltaTFunction(deltaT ? A.DeltaT_EspenakMeeus : () => 0);
  try {
    return times.map((mjd) => {
      const time = A.MakeTime(mjd - MJD_OF_J2000);
      return {
        sun: A.GeoVector(A.Body.Sun, time, true),
        moon: A.GeoMoon(time),
        place: observer ? A.ObserverVector(time, observer, false) : null,
        toDate: A.Rotation_EQJ_EQD(time),
      };
    });
  } finally {
    A.SetDeltaTFunction(A.DeltaT_EspenakMeeus);
  }
}

function rightAscensionAndDeclination(vector, toDate) {
  const v = A.RotateVector(toDate, vector);
  return {ra: Math.atan2(v.y, v.x), dec: Math.atan2(v.z, Math.hypot(v.x, v.y))};
}

// Radians between the directions a and b, as the true angle or as the program forms it.
function separation(a, b, toDate, cosDec) {
  if (cosDec) return Math.atan2(crossLength(a, b), dot(a, b));
  const p = rightAscensionAndDeclination(a, toDate);
  const q = rightAscensionAndDeclination(b, toDate);
  let dRa = p.ra - q.ra;
  if (dRa > Math.PI) dRa -= 2 * Math.PI;
  if (dRa < -Math.PI) dRa += 2 * Math.PI;
  return Math.hypot(dRa, p.dec - q.dec);
}

function frame(d, primaryRadius, moonRadius) {
  return {
    d: d * ARCMIN_PER_RADIAN,
    primaryRadius: primaryRadius * ARCMIN_PER_RADIAN,
    moonRadius: moonRadius * ARCMIN_PER_RADIAN,
  };
}

function solarFrame(bodies, options) {
  const moon = minus(bodies.moon, bodies.place);
  const sun = options.sunParallax ? minus(bodies.sun, bodies.place) : bodies.sun;
  const sunKm = length(sun) * A.KM_PER_AU;
  const moonKm = length(moon) * A.KM_PER_AU;
  const d = separation(moon, sun, bodies.toDate, options.cosDec);
  if (options.programRadii) {
    return frame(d, Math.atan(PROGRAM_KM.sun / sunKm), Math.atan(PROGRAM_KM.solarMoon / moonKm));
  }
  return frame(d, Math.asin(LIBRARY_KM.sun / sunKm), Math.asin(LIBRARY_KM.moon / moonKm));
}

function lunarFrame(bodies, options) {
  const moon = bodies.moon;
  const shadowAxis = {x: -bodies.sun.x, y: -bodies.sun.y, z: -bodies.sun.z};
  const moonKm = length(moon) * A.KM_PER_AU;
  const d = separation(moon, shadowAxis, bodies.toDate, options.cosDec);
  if (options.programRadii) {
    const parallax = Math.atan(PROGRAM_KM.earth / moonKm);
    return frame(d, UMBRA_PER_PARALLAX * parallax, Math.atan(PROGRAM_KM.lunarMoon / moonKm));
  }
  // The umbra's radius in the plane through the Moon across the shadow's axis.
  const u = dot(shadowAxis, moon) / dot(shadowAxis, shadowAxis);
  const umbraKm = LIBRARY_KM.sun - (1 + u) * (LIBRARY_KM.sun - LIBRARY_KM.earthShadow);
  return frame(d, Math.asin(umbraKm / moonKm), Math.asin(LIBRARY_KM.moon / moonKm));
}

function libraryFrame(kind, bodies, options) {
  return kind === 'solar' ? solarFrame(bodies, options) : lunarFrame(bodies, options);
}

module.exports = {libraryBodies, libraryFrame};

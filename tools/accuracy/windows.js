'use strict';
// The stretches of time in which an eclipse can happen: the new moons (solar) or full moons
// (lunar) found by the library, kept when the Moon's ecliptic latitude is below the limit the
// library's own eclipse searches prune with, each with the minute marks around it.
const A = require('astronomy-engine');
const {minuteMarks} = require('./time');

const MJD_OF_J2000 = 51544.5;
const LATITUDE_LIMIT_DEGREES = 1.8;
// Half the stretch searched around the syzygy, in days: enough for the longest eclipse seen
// from anywhere on (or through) the Earth, with the observer's parallax; checked per window.
const HALF_WIDTH_DAYS = {solar: 0.3, lunar: 0.25};
const PHASE_DEGREES = {solar: 0, lunar: 180};

function eclipseWindows(kind, fromMjd, untilMjd) {
  const windows = [];
  let time = A.MakeTime(fromMjd - MJD_OF_J2000);
  for (;;) {
    const syzygy = A.SearchMoonPhase(PHASE_DEGREES[kind], time, 40);
    const centre = syzygy.ut + MJD_OF_J2000;
    if (centre > untilMjd) return windows;
    if (Math.abs(A.EclipticGeoMoon(syzygy).lat) < LATITUDE_LIMIT_DEGREES) {
      const half = HALF_WIDTH_DAYS[kind];
      windows.push({centre, marks: minuteMarks(centre - half, centre + half)});
    }
    time = syzygy.AddDays(10);
  }
}

module.exports = {MJD_OF_J2000, eclipseWindows};

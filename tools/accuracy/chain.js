'use strict';
// The eclipses of every step of steps.js in every window.
//   byStep[s][w]     the contacts of step s in window w, null where the discs do not touch
//   libraryPeaks[w]  the greatest eclipse of the library's model in window w, touching or not
const A = require('astronomy-engine');
const {libraryBodies, libraryFrame} = require('./libraryFrames');
const {programFrames} = require('./programFrames');
const {exactGreatest, exactContacts, gridContacts} = require('./contacts');

// kind 'solar' or 'lunar'; place {longitude, latitude} (degrees) for solar, null for lunar.
function runChain({kind, place, windows, stepList, framesPath}) {
  const observer = place ? new A.Observer(place.latitude, place.longitude, 0) : null;
  const ownFrames = programFrames(framesPath, windows.flatMap((w) => w.marks), place);
  const byStep = stepList.map(() => []);
  const libraryPeaks = [];
  let offset = 0;
  for (const {marks} of windows) {
    const own = ownFrames.slice(offset, offset + marks.length);
    offset += marks.length;
    const bodies = new Map();  // by the deltaT option
    stepList.forEach((step, s) => {
      let frames = own;
      if (step.source === 'library') {
        const {deltaT} = step.options;
        if (!bodies.has(deltaT)) bodies.set(deltaT, libraryBodies(marks, observer, deltaT));
        frames = bodies.get(deltaT).map((b) => libraryFrame(kind, b, step.options));
      }
      if (s === 0) libraryPeaks.push(exactGreatest(kind, marks, frames));
      byStep[s].push((step.grid ? gridContacts : exactContacts)(kind, marks, frames));
    });
  }
  return {byStep, libraryPeaks};
}

module.exports = {runChain};

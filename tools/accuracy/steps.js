'use strict';
// From the library's model to the program's, one simplification at a time. Each step keeps the
// ones before it; the last two use the program's own frames.
//   source   'library' (libraryFrames.js with the options so far) or 'program' (mirato_frames)
//   grid     contacts as the program's list finds them on its minute marks (contacts.js)

const LIBRARY_MODEL = {deltaT: true, cosDec: true, programRadii: false, sunParallax: true};

const SOLAR_STEPS = [
  {name: 'library', label: 'the library', change: {}},
  {name: 'deltaT', label: 'no ΔT', change: {deltaT: false}},
  {name: 'cosDec', label: 'right-ascension differences without cos δ', change: {cosDec: false}},
  {name: 'radii', label: "the program's radii of the Sun and the Moon",
    change: {programRadii: true}},
  {name: 'sunParallax', label: "the Sun seen from the Earth's centre",
    change: {sunParallax: false}},
  {name: 'series', label: "the program's series and observer", source: 'program'},
  {name: 'grid', label: 'the minute grid', source: 'program', grid: true},
];

const LUNAR_STEPS = [
  {name: 'library', label: 'the library', change: {}},
  {name: 'deltaT', label: 'no ΔT', change: {deltaT: false}},
  {name: 'cosDec', label: 'right-ascension differences without cos δ', change: {cosDec: false}},
  {name: 'umbra', label: "the umbra as 0.76 × the Moon's parallax", change: {programRadii: true}},
  {name: 'series', label: "the program's series", source: 'program'},
  {name: 'grid', label: 'the minute grid', source: 'program', grid: true},
];

// The steps of a kind with the library options each one runs with.
function steps(kind) {
  let options = {...LIBRARY_MODEL};
  return (kind === 'solar' ? SOLAR_STEPS : LUNAR_STEPS).map((step) => {
    options = {...options, ...step.change};
    return {source: 'library', grid: false, ...step, options};
  });
}

module.exports = {steps};

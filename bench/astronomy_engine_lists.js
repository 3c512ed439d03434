// The eclipses of the program's 49-row lists searched with the npm package astronomy-engine, for
// the side-by-side timing of bench/compare_astronomy_engine.sh (a development tool only).
//
//   node astronomy_engine_lists.js LIBRARY solar|lunar REPEATS
//
// LIBRARY is the package's astronomy.js with SearchLocalSolarEclipse's Sun-above-horizon filter
// removed (the program's frames do not look at the horizon either). Solar: 49 local eclipses for
// Tokyo; lunar: 49 umbral eclipses (partial or total; the list's rows are umbral contacts), both
// from 2012-04-08, where the program's lists start after the start-up display of 2012. Prints the
// median time of REPEATS searches in milliseconds, after one search to warm up.
'use strict';
const [library, kind, repeatsText] = process.argv.slice(2);
const Astronomy = require(library);
const START = new Date(Date.UTC(2012, 3, 8));
const TOKYO = new Astronomy.Observer(35.654, 139.745, 0);
const ROWS = 49;

function SolarList() {
  let eclipse = Astronomy.SearchLocalSolarEclipse(START, TOKYO);
  let last = eclipse;
  for (let row = 1; row < ROWS; ++row) {
    last = Astronomy.NextLocalSolarEclipse(last.peak.time, TOKYO);
  }
  return last.peak.time;
}

function LunarList() {
  let eclipse = Astronomy.SearchLunarEclipse(START);
  let rows = 0;
  for (;;) {
    if (eclipse.kind !== 'penumbral' && ++rows === ROWS) return eclipse.peak;
    eclipse = Astronomy.NextLunarEclipse(eclipse.peak);
  }
}

const search = kind === 'solar' ? SolarList : LunarList;
search();
const times = [];
for (let i = 0; i < Number(repeatsText); ++i) {
  const begin = process.hrtime.bigint();
  search();
  times.push(Number(process.hrtime.bigint() - begin) / 1e6);
}
times.sort((a, b) => a - b);
console.log(times[Math.floor(times.length / 2)].toFixed(3));

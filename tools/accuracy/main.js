'use strict';
// The accuracy tool's comparison: the program's eclipse lists of 1900 to 2100 against the
// library, written as plain data (JSON) for the plots and the report. tools/accuracy/run.sh runs
// it with everything in place.
//
//   node main.js BUILD_DIR RESULTS_JSON
const fs = require('fs');
const path = require('path');
const {LISTS, FROM_YEAR, UNTIL_YEAR} = require('./lists');
const {analyse} = require('./analyse');
const {mjdOfDate} = require('./time');
const {MJD_OF_J2000} = require('./windows');

function libraryVersion() {
  const folder = path.dirname(require.resolve('astronomy-engine'));
  return JSON.parse(fs.readFileSync(path.join(folder, 'package.json'), 'utf8')).version;
}

// The library's ΔT at the start of some years, in seconds.
function deltaTSeconds(years) {
  const A = require('astronomy-engine');
  return Object.fromEntries(years.map((year) =>
    [year, A.DeltaT_EspenakMeeus(mjdOfDate(year, 1, 1) - MJD_OF_J2000)]));
}

function main([buildDir, resultsPath]) {
  const tools = {
    programPath: path.join(buildDir, 'mirato-astro'),
    framesPath: path.join(buildDir, 'tools', 'accuracy', 'mirato_frames'),
    fromYear: FROM_YEAR,
    untilYear: UNTIL_YEAR,
  };
  const lists = LISTS.map((list) => {
    process.stderr.write(`accuracy: ${list.title}\n`);
    const result = analyse(list, tools);
    // The model of the program must give back every row, and the model of the library find the
    // library's own eclipses; otherwise the causes do not add up, and the report says so.
    if (result.unreproduced.length) {
      process.stderr.write(`accuracy: rows not reproduced: ${result.unreproduced.join(', ')}\n`);
    }
    if (result.libraryCheck.found < result.libraryCheck.eclipses) {
      process.stderr.write('accuracy: eclipses of the library\'s own search not found\n');
    }
    return result;
  });
  fs.writeFileSync(resultsPath, JSON.stringify({fromYear: FROM_YEAR, untilYear: UNTIL_YEAR,
    libraryVersion: libraryVersion(),
    nodeVersion: process.version, deltaTSeconds: deltaTSeconds([1900, 2000, 2025, 2100]), lists}));
}

main(process.argv.slice(2));

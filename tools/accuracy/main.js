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
    replayPath: path.join(buildDir, 'mirato_replay'),
    framesPath: path.join(buildDir, 'tools', 'accuracy', 'mirato_frames'),
    fromYear: FROM_YEAR,
    untilYear: UNTIL_YEAR,
  };
  const lists = LISTS.map((list) => {
    process.stderr.write(`accuracy: ${list.title}\n`);
    return analyse(list, tools);
  });
  fs.writeFileSync(resultsPath, JSON.stringify({fromYear: FROM_YEAR, untilYear: UNTIL_YEAR,
    libraryVersion: libraryVersion(),
    nodeVersion: process.version, deltaTSeconds: deltaTSeconds([1900, 2000, 2025, 2100]), lists}));
}

main(process.argv.slice(2));

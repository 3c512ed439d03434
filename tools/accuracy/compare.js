'use strict';
// The program's rows against the library's eclipses, both ways: each row with the eclipse of the
// library in the same window, the rows without one (extra) and the library's eclipses without a
// row (missed); the differences of each pair, and how each step of steps.js moves them.
const {MINUTES_PER_DAY, dateOfMjd, LOCAL_OFFSET_DAYS} = require('./time');

const TIMES = ['first', 'greatest', 'last', 'totalBegin', 'totalEnd'];
const QUANTITIES = [...TIMES, 'magnitude'];

const localYear = (mjd) => dateOfMjd(Math.floor(mjd + LOCAL_OFFSET_DAYS)).year;

function windowOf(windows, mjd) {
  return windows.findIndex((w) => w.marks[0] <= mjd && mjd <= w.marks[w.marks.length - 1]);
}

// b - a: minutes for the instants, the plain difference for the magnitude; undefined where one
// of the two lacks the quantity (a total phase).
function differences(a, b) {
  const result = {};
  for (const q of QUANTITIES) {
    if (a[q] === undefined || b[q] === undefined) continue;
    result[q] = q === 'magnitude' ? b[q] - a[q] : (b[q] - a[q]) * MINUTES_PER_DAY;
  }
  return result;
}

function pairUp({rows, windows, chain, fromYear, untilYear}) {
  const library = chain.byStep[0];
  const rowOfWindow = new Map();
  const extra = [];
  for (const row of rows) {
    const w = windowOf(windows, row.first);
    if (w < 0) throw new Error(`a row outside every window: ${row.first}`);
    if (library[w]) rowOfWindow.set(w, row);
    else extra.push({window: w, row, library: chain.libraryPeaks[w]});
  }
  const pairs = [];
  const missed = [];
  library.forEach((event, w) => {
    if (!event) return;
    const row = rowOfWindow.get(w);
    if (row) {
      pairs.push({window: w, row, event, difference: differences(event, row)});
    } else if (fromYear <= localYear(event.first) && localYear(event.first) <= untilYear) {
      missed.push({window: w, event});
    }
  });
  return {pairs, extra, missed};
}

// Per pair that every step finds: what each step adds to the differences (steps[s], from step
// s - 1 to step s) and where it leaves them (cumulative[s], from the library to step s).
function stepContributions(pairs, chain) {
  return pairs.filter((p) => chain.byStep.every((step) => step[p.window])).map((p) => {
    const at = (s) => chain.byStep[s][p.window];
    return {
      ...p,
      steps: chain.byStep.map((_, s) => (s === 0 ? {} : differences(at(s - 1), at(s)))),
      cumulative: chain.byStep.map((_, s) => differences(at(0), at(s))),
    };
  });
}

function sameContacts(a, b) {
  return QUANTITIES.every((q) => (a[q] === undefined) === (b[q] === undefined) &&
      (a[q] === undefined || Math.abs(a[q] - b[q]) < 1e-6));
}

// The rows that the last step (the program's frames on its minute grid) does not reproduce.
function unreproducedRows(rows, windows, chain) {
  const grid = chain.byStep[chain.byStep.length - 1];
  return rows.filter((row) => {
    const contacts = grid[windowOf(windows, row.first)];
    return !contacts || !sameContacts(row, contacts);
  });
}

module.exports = {QUANTITIES, localYear, pairUp, stepContributions, unreproducedRows};

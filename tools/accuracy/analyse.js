'use strict';
// One list compared from end to end: the program's rows, the library's eclipses of every step,
// the pairs both ways, the summaries and the checks. The result is plain data (numbers, texts)
// for the report and the plots.
const {programRows} = require('./programRows');
const {eclipseWindows} = require('./windows');
const {steps} = require('./steps');
const {runChain} = require('./chain');
const {QUANTITIES, localYear, pairUp, stepContributions, unreproducedRows} = require('./compare');
const {summary} = require('./stats');
const {lunarEclipses, localSolarEclipses, moonAltitude} = require('./librarySearches');
const {mjdOfDate, localDateText, decimalYear} = require('./time');

const PERIODS = [[1900, 1949], [1950, 1999], [2000, 2049], [2050, 2100]];

function summaries(items, valueOf) {
  const result = {};
  for (const q of QUANTITIES) {
    const values = items.map((item) => valueOf(item, q)).filter((v) => v !== undefined);
    if (values.length) result[q] = summary(values);
  }
  return result;
}

// The library's own search: solar the eclipses it reports for the place (with the Sun up at the
// first or the last contact), lunar all of them (penumbral ones too), each with its greatest
// eclipse (MJD) and what this tool's model of the library is checked against.
function librarySearch(list, from, until) {
  if (list.kind === 'solar') {
    return localSolarEclipses(list.place, from, until).map((e) => ({...e, umbral: true}));
  }
  return lunarEclipses(from, until).map((e) => ({...e, greatest: e.peak, umbral: !!e.partial}));
}

// How far this tool's model of the library lies from the library's own search (seconds, the
// worst of each quantity; lunar contacts as semi-durations, which is what the search reports).
function checkAgainstLibrary(kind, search, library) {
  const seconds = (a, b) => Math.abs(a - b) * 86400;
  const half = ([a, b]) => (b - a) / 2;
  const checks = search.filter((e) => e.umbral).map((own) => {
    const e = library.find((l) => l && Math.abs(l.greatest - own.greatest) < 0.5);
    if (!e) return null;
    if (kind === 'solar') {
      return {first: seconds(e.first, own.first), greatest: seconds(e.greatest, own.greatest),
        last: seconds(e.last, own.last)};
    }
    return {greatest: seconds(e.greatest, own.peak),
      partial: seconds(half([e.first, e.last]), half(own.partial)),
      total: own.total && e.totalBegin !== undefined ?
        seconds(half([e.totalBegin, e.totalEnd]), half(own.total)) : undefined};
  });
  const worst = {};
  for (const c of checks.filter(Boolean)) {
    for (const [k, v] of Object.entries(c)) {
      if (v !== undefined) worst[k] = Math.max(worst[k] || 0, v);
    }
  }
  return {eclipses: checks.length, found: checks.filter(Boolean).length, worstSeconds: worst};
}

// Solar: the library's own search lists the eclipse; lunar: the Moon stands above the horizon of
// list.seenFrom at a contact or at the greatest eclipse.
function visibility(list, search) {
  if (list.kind === 'lunar') {
    return (e) => ['first', 'greatest', 'last'].some((q) => moonAltitude(list.seenFrom, e[q]) > 0);
  }
  return (e) => search.some((s) => Math.abs(s.greatest - e.greatest) < 0.5);
}

function analyse(list, {programPath, framesPath, fromYear, untilYear}) {
  const from = mjdOfDate(fromYear - 1, 12, 1);
  const until = mjdOfDate(untilYear + 1, 2, 1);
  const rows = programRows({programPath, kind: list.kind, place: list.typed ? list.place : null,
    fromYear, untilYear});
  const windows = eclipseWindows(list.kind, from, until);
  const stepList = steps(list.kind);
  const chain = runChain({kind: list.kind, place: list.place, windows, stepList, framesPath});
  const {pairs, extra, missed} = pairUp({rows, windows, chain, fromYear, untilYear});
  const contributions = stepContributions(pairs, chain);
  const search = librarySearch(list, from, until);
  const visible = visibility(list, search);
  const inYearsAt = (mjd) => fromYear <= localYear(mjd) && localYear(mjd) <= untilYear;
  const inYears = (e) => e && inYearsAt(e.first);
  const kindNear = (mjd) => (search.find((e) => Math.abs(e.greatest - mjd) < 0.5) || {}).kind;

  return {
    id: list.id,
    kind: list.kind,
    title: list.title,
    place: list.place,
    rowCount: rows.length,
    libraryCount: chain.byStep[0].filter(inYears).length,
    visibleCount: rows.filter(visible).length,
    eclipses: pairs.map((p) => ({date: localDateText(p.row.first), year: decimalYear(p.row.first),
      visible: visible(p.row), program: p.row, library: p.event, difference: p.difference})),
    summary: summaries(pairs, (p, q) => p.difference[q]),
    byPeriod: PERIODS.map(([a, b]) => ({
      from: a, until: b,
      summary: summaries(pairs.filter((p) => a <= localYear(p.row.first) &&
          localYear(p.row.first) <= b), (p, q) => p.difference[q]),
    })),
    extra: extra.map(({row, library}) => ({date: localDateText(row.first),
      visible: visible(row), magnitude: row.magnitude, libraryMagnitude: library.magnitude,
      libraryKind: list.kind === 'lunar' ? kindNear(library.greatest) : 'none'})),
    missed: missed.map(({event}) => ({date: localDateText(event.first), visible: visible(event),
      libraryMagnitude: event.magnitude, libraryKind: kindNear(event.greatest) || ''})),
    totalPhaseDisagreements: pairs.filter((p) =>
      (p.row.totalBegin === undefined) !== (p.event.totalBegin === undefined)).map((p) => ({
      date: localDateText(p.row.first), magnitude: p.row.magnitude,
      libraryMagnitude: p.event.magnitude, inProgram: p.row.totalBegin !== undefined})),
    steps: stepList.map((step, s) => ({
      name: step.name,
      label: step.label,
      count: chain.byStep[s].filter(inYears).length,
      share: summaries(contributions, (c, q) => c.steps[s][q]),
      after: summaries(contributions, (c, q) => c.cumulative[s][q]),
    })),
    contributionCount: contributions.length,
    stepPoints: contributions.map((c) => ({year: decimalYear(c.row.first),
      steps: c.steps.map((d) => ({first: d.first, greatest: d.greatest, last: d.last}))})),
    unreproduced: unreproducedRows(rows, windows, chain).map((row) => localDateText(row.first)),
    libraryCheck: checkAgainstLibrary(list.kind, search.filter((e) => inYearsAt(e.greatest)),
        chain.byStep[0]),
  };
}

module.exports = {analyse};

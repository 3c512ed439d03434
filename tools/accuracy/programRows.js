'use strict';
// The program's own eclipse lists, row by row, turned into instants (MJD, Universal Time).
//
// The rows come from the real program driven by its headless replay tool (docs/replay.md): the
// year prompt, the observer's coordinates, the list button and "実行･次へ" up to the 49 rows a
// list holds, the state dumped, and the list started again where the last row ended (through
// the simulation view: an option button acts only when it becomes the selected one).
const {spawnSync} = require('child_process');
const {LOCAL_OFFSET_DAYS, MINUTES_PER_DAY, mjdOfDate} = require('./time');

const ROWS_PER_LIST = 49;
const LIST_BUTTON = {solar: 'Option6', lunar: 'Option8'};
const SIMULATION_BUTTON = {solar: 'Option5', lunar: 'Option7'};

function replayScript(kind, place, startYear, lists) {
  const lines = [`answer ${startYear}`, 'start', 'quiet'];
  if (place) {
    lines.push(`type Text1 ${place.longitude}`, `type Text2 ${place.latitude}`, 'click Command3');
  }
  for (let list = 0; list < lists; list++) {
    lines.push(`click ${LIST_BUTTON[kind]}`);
    for (let row = 1; row < ROWS_PER_LIST; row++) lines.push('click Command4');
    lines.push('loud', 'dump', 'quiet', `click ${SIMULATION_BUTTON[kind]}`);
  }
  return lines.join('\n') + '\n';
}

function runReplay(replayPath, script) {
  const result = spawnSync(replayPath, [], {input: script, maxBuffer: 1 << 28, encoding: 'utf8'});
  if (result.status !== 0) throw new Error(`${replayPath} failed: ${result.stderr}`);
  const rows = [];
  for (const line of result.stdout.split('\n')) {
    if (!line.startsWith('{"state"')) continue;
    rows.push(...JSON.parse(line).state.listRows);
  }
  return rows;
}

// A row's local clock reading (hour 0 to 24, whole minute) as an instant on or after `after`.
function instantAfter(dayMjd, hour, minute, after) {
  let t = dayMjd + (hour * 60 + minute) / MINUTES_PER_DAY - LOCAL_OFFSET_DAYS;
  while (t < after - 1e-9) t += 1;
  return t;
}

function rowInstants(row) {
  const day = mjdOfDate(row.year, row.month, row.day);
  const first = instantAfter(day, row.startHour, row.startMinute, -Infinity);
  const instants = {
    first,
    greatest: instantAfter(day, row.maxHour, row.maxMinute, first),
    last: instantAfter(day, row.endHour, row.endMinute, first),
    magnitude: row.maxMagnitude,
  };
  if (row.hasTotalPhase) {
    instants.totalBegin = instantAfter(day, row.totalStartHour, row.totalStartMinute, first);
    instants.totalEnd = instantAfter(day, row.totalEndHour, row.totalEndMinute, first);
  }
  return instants;
}

// The rows of the solar list for `place` ({longitude, latitude} in degrees; null for the
// program's default, Tokyo) or of the lunar list, whose local date lies in the years
// fromYear to untilYear, in date order, each once.
function programRows({replayPath, kind, place, fromYear, untilYear}) {
  const atMostPerYear = 2.5;  // eclipses of one kind in a year, or fewer
  const years = untilYear - fromYear + 2;
  for (let lists = Math.ceil(years * atMostPerYear / (ROWS_PER_LIST - 1)); ; lists *= 2) {
    const raw = runReplay(replayPath, replayScript(kind, place, fromYear - 1, lists));
    const last = raw[raw.length - 1];
    if (last.year <= untilYear) continue;  // not far enough yet
    const seen = new Set();
    const rows = [];
    for (const row of raw) {
      const key = `${row.year}-${row.month}-${row.day} ${row.startHour}:${row.startMinute}`;
      if (seen.has(key) || row.year < fromYear || row.year > untilYear) continue;
      seen.add(key);
      rows.push(rowInstants(row));
    }
    return rows.sort((a, b) => a.first - b.first);
  }
}

module.exports = {programRows};

'use strict';
// The contacts of one eclipse from its frames at the minute marks around it (see
// libraryFrames.js for a frame), in two ways:
//   exactContacts   the instants themselves: level crossings interpolated between the marks,
//                   the greatest eclipse from a parabola through the largest mark and its
//                   neighbours;
//   gridContacts    as the program's list finds them: the first mark with the magnitude
//                   (truncated to two decimals) at 0 or more, the first mark with the largest
//                   magnitude, the first mark after the last contact; the lunar total phase from
//                   the first mark at 1 or more to the first below 1 again.
// Both give {first, greatest, last, magnitude, totalBegin, totalEnd} (MJD; the total phase only
// for a lunar eclipse that has one), or null when the discs do not touch.
const {MINUTES_PER_DAY} = require('./time');

// Solar: the overlap in Sun diameters; lunar: in Moon diameters (1 or more: total).
function rawMagnitude(kind, frame) {
  const overlap = frame.primaryRadius + frame.moonRadius - frame.d;
  return overlap / (2 * (kind === 'solar' ? frame.primaryRadius : frame.moonRadius));
}

const truncated = (magnitude) => Math.floor(magnitude * 100) / 100;

function checkWindow(magnitudes) {
  if (magnitudes[0] >= 0 || magnitudes[magnitudes.length - 1] >= 0) {
    throw new Error('an eclipse reaches the edge of its window');
  }
}

// The vertex of the parabola through (-1, a), (0, b), (1, c): offset and value.
function vertex(a, b, c) {
  const curvature = a - 2 * b + c;
  const offset = curvature < 0 ? (a - c) / (2 * curvature) : 0;
  return {offset, value: b + offset * (c - a) / 4};
}

// Where the magnitude crosses `level` before (direction -1) or after (+1) the peak mark, in
// marks from it: linearly between the last mark at the level or above and the next one, or on
// the parabola when even the peak mark lies below the level.
function crossing(m, peak, level, direction) {
  if (m[peak] < level) {
    const curvature = m[peak - 1] - 2 * m[peak] + m[peak + 1];
    const slope = (m[peak + 1] - m[peak - 1]) / 2;
    const root = Math.sqrt(Math.max(0, slope * slope - 2 * curvature * (m[peak] - level)));
    return (-slope - direction * root) / curvature;
  }
  let inside = peak;
  while (m[inside + direction] >= level) inside += direction;
  const outside = inside + direction;
  return inside - peak + direction * (m[inside] - level) / (m[inside] - m[outside]);
}

function magnitudes(kind, frames) {
  const m = frames.map((frame) => rawMagnitude(kind, frame));
  checkWindow(m);
  return m;
}

// The largest mark and the parabola's vertex around it: greatest (MJD) and magnitude.
function peakOf(m, times) {
  let peak = 0;
  for (let i = 1; i < m.length; i++) if (m[i] > m[peak]) peak = i;
  const top = vertex(m[peak - 1], m[peak], m[peak + 1]);
  return {peak, greatest: times[peak] + top.offset / MINUTES_PER_DAY, magnitude: top.value};
}

// The greatest eclipse, whether the discs touch or not: {greatest, magnitude}.
function exactGreatest(kind, times, frames) {
  const {greatest, magnitude} = peakOf(magnitudes(kind, frames), times);
  return {greatest, magnitude};
}

function exactContacts(kind, times, frames) {
  const m = magnitudes(kind, frames);
  const {peak, greatest, magnitude} = peakOf(m, times);
  if (magnitude < 0) return null;
  const at = (marks) => times[peak] + marks / MINUTES_PER_DAY;
  const contacts = {
    first: at(crossing(m, peak, 0, -1)),
    greatest,
    last: at(crossing(m, peak, 0, +1)),
    magnitude,
  };
  if (kind === 'lunar' && magnitude >= 1) {
    contacts.totalBegin = at(crossing(m, peak, 1, -1));
    contacts.totalEnd = at(crossing(m, peak, 1, +1));
  }
  return contacts;
}

function gridContacts(kind, times, frames) {
  const m = magnitudes(kind, frames);
  const first = m.findIndex((value) => truncated(value) >= 0);
  if (first < 0) return null;
  let greatest = first;
  let largest = 0;
  let totalPhase = 0;  // 0 not begun, 1 running, 2 ended
  const contacts = {first: times[first]};
  for (let i = first; ; i++) {
    const raises = totalPhase !== 2;  // after the total phase the greatest stays as it is
    if (kind === 'lunar') {
      if (totalPhase === 0 && truncated(m[i]) >= 1) {
        totalPhase = 1;
        contacts.totalBegin = times[i];
      } else if (totalPhase === 1 && truncated(m[i]) < 1) {
        totalPhase = 2;
        contacts.totalEnd = times[i];
      }
    }
    if (raises && m[i] > largest) {
      largest = m[i];
      greatest = i;
    } else if (truncated(m[i]) < 0) {
      contacts.last = times[i];
      break;
    }
  }
  contacts.greatest = times[greatest];
  contacts.magnitude = truncated(largest);
  return contacts;
}

module.exports = {exactGreatest, exactContacts, gridContacts};

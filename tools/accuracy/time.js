'use strict';
// Instants as Modified Julian Dates in Universal Time (days), and the local calendar times that
// the program prints: Universal Time + 9 hours for every observer.

const LOCAL_OFFSET_DAYS = 0.375;
const MINUTES_PER_DAY = 1440;

// MJD of 0:00 on a Gregorian calendar date.
function mjdOfDate(year, month, day) {
  const a = Math.floor((14 - month) / 12);
  const y = year + 4800 - a;
  const m = month + 12 * a - 3;
  const julianDayNumber = day + Math.floor((153 * m + 2) / 5) + 365 * y + Math.floor(y / 4) -
      Math.floor(y / 100) + Math.floor(y / 400) - 32045;
  return julianDayNumber - 2400001;
}

// The Gregorian date of a whole MJD.
function dateOfMjd(mjd) {
  const a = Math.floor(mjd) + 2400001 + 32044;
  const b = Math.floor((4 * a + 3) / 146097);
  const c = a - Math.floor(146097 * b / 4);
  const d = Math.floor((4 * c + 3) / 1461);
  const e = c - Math.floor(1461 * d / 4);
  const m = Math.floor((5 * e + 2) / 153);
  return {
    year: 100 * b + d - 4800 + Math.floor(m / 10),
    month: m + 3 - 12 * Math.floor(m / 10),
    day: e - Math.floor((153 * m + 2) / 5) + 1,
  };
}

// The local date of an instant, as "YYYY-MM-DD".
function localDateText(mjd) {
  const {year, month, day} = dateOfMjd(Math.floor(mjd + LOCAL_OFFSET_DAYS));
  const two = (n) => String(n).padStart(2, '0');
  return `${year}-${two(month)}-${two(day)}`;
}

// The clock time of an instant as "HH:MM" (minutes rounded to `decimals` places): local time by
// default, Universal Time with an offset of 0.
function clockText(mjd, {offsetDays = LOCAL_OFFSET_DAYS, decimals = 0} = {}) {
  const shifted = mjd + offsetDays;
  const scale = 10 ** decimals;
  const minutes = Math.round((shifted - Math.floor(shifted)) * MINUTES_PER_DAY * scale) / scale;
  const hour = Math.floor(minutes / 60) % 24;
  const minute = (minutes % 60).toFixed(decimals);
  return `${String(hour).padStart(2, '0')}:${minute.padStart(decimals ? 3 + decimals : 2, '0')}`;
}

// The decimal year of an instant, for plots.
function decimalYear(mjd) {
  return 2000 + (mjd - 51544.5) / 365.25;
}

// The whole minutes of Universal Time from first to last (MJD), inclusive: the instants at which
// the program's searches take their frames.
function minuteMarks(first, last) {
  const marks = [];
  for (let k = Math.ceil(first * MINUTES_PER_DAY); k <= last * MINUTES_PER_DAY; k++) {
    marks.push(k / MINUTES_PER_DAY);
  }
  return marks;
}

module.exports = {
  LOCAL_OFFSET_DAYS, MINUTES_PER_DAY, mjdOfDate, dateOfMjd, localDateText, clockText,
  decimalYear, minuteMarks,
};

'use strict';
// The three lists compared: the solar list for Tokyo (the program's default observer, as it
// starts) and for a place far from Japan, and the lunar list (the same for every observer; its
// visibility is judged from Tokyo).
const TOKYO = {longitude: 139.745, latitude: 35.654};

const LISTS = [
  {id: 'tokyo', kind: 'solar', title: 'Solar eclipses, Tokyo', place: TOKYO, typed: false},
  {id: 'london', kind: 'solar', title: 'Solar eclipses, longitude 0°, latitude 51.5° N',
    place: {longitude: 0, latitude: 51.5}, typed: true},
  {id: 'lunar', kind: 'lunar', title: 'Lunar eclipses', place: null, seenFrom: TOKYO},
];

const FROM_YEAR = 1900;
const UNTIL_YEAR = 2100;

module.exports = {LISTS, FROM_YEAR, UNTIL_YEAR};

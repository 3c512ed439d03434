'use strict';
// Every eclipse of a list that the program and the library both have, one CSV line each: the
// printed times (Japan Standard Time, as the program prints them), the library's (to a tenth of a
// minute), the differences in minutes, and the greatest magnitudes.
const {clockText} = require('./time');

const COLUMNS = [['first', 'first_contact'], ['greatest', 'greatest_eclipse'],
  ['last', 'last_contact'], ['totalBegin', 'total_begins'], ['totalEnd', 'total_ends']];

function eclipseTable(list) {
  const columns = COLUMNS.filter(([q]) => list.kind === 'lunar' || !q.startsWith('total'));
  const header = ['date', 'visible'];
  for (const [, name] of columns) {
    header.push(`${name}_program`, `${name}_library`, `${name}_difference_min`);
  }
  header.push('magnitude_program', 'magnitude_library');
  const lines = [header.join(',')];
  for (const e of list.eclipses) {
    const cells = [e.date, e.visible ? 'yes' : 'no'];
    for (const [q] of columns) {
      const program = e.program[q];
      const library = e.library[q];
      const difference = e.difference[q];
      cells.push(program !== undefined ? clockText(program) : '',
          library !== undefined ? clockText(library, {decimals: 1}) : '',
          difference !== undefined ? difference.toFixed(1) : '');
    }
    cells.push(e.program.magnitude.toFixed(2), e.library.magnitude.toFixed(3));
    lines.push(cells.join(','));
  }
  return lines.join('\n') + '\n';
}

module.exports = {eclipseTable};

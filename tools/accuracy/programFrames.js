'use strict';
// The program's own eclipse frames (taiyou for a place, tuki for the lunar geometry) at given
// instants, from the small tool mirato_frames built with the program.
const {spawnSync} = require('child_process');

// times: MJD (Universal Time); place: {longitude, latitude} in degrees, or null for lunar.
function programFrames(framesPath, times, place) {
  const args = place ? ['solar', String(place.longitude), String(place.latitude)] : ['lunar'];
  const result = spawnSync(framesPath, args, {
    input: times.join('\n') + '\n', maxBuffer: 1 << 30, encoding: 'utf8',
  });
  if (result.status !== 0) throw new Error(`${framesPath} failed: ${result.stderr}`);
  const lines = result.stdout.trimEnd().split('\n');
  if (lines.length !== times.length) throw new Error(`${framesPath}: ${lines.length} frames`);
  return lines.map((line) => {
    const [dx, dy, primaryRadius, moonRadius] = line.split(' ').map(Number);
    return {d: Math.sqrt(dx * dx + dy * dy), primaryRadius, moonRadius};
  });
}

module.exports = {programFrames};

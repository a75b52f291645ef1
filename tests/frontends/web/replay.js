// movra-replay, the reference the web's ponds are held to.
'use strict';

const {execFileSync} = require('node:child_process');
const path = require('node:path');

const root = path.resolve(__dirname, '../../..');
const replay = path.resolve(root, process.env.MOVRA_REPLAY || 'build/default/frontends/replay/movra-replay');

// The colour each drawn cell shows after the last tick of movra-replay's
// trace of a script, and how many ticks it ran.
function ReplayPond(script) {
  const trace = execFileSync(replay, [script], {encoding: 'utf8', maxBuffer: 1 << 26});
  const shown = {};
  let ticks = 0;
  for (const line of trace.split('\n')) {
    const words = line.split(' ');
    if (words[0] === 'tick') ticks = Number(words[1]);
    if (words[0] !== 'box') continue;
    const [x1, y1, x2, y2, colour] = words.slice(1).map(Number);
    for (let col = x1 / 60 + 1; col <= x2 / 60; ++col)
      for (let row = y1 / 60 + 1; row <= y2 / 60; ++row) shown[`${col},${row}`] = colour;
  }
  return {ticks, shown};
}

module.exports = {ReplayPond, replay, root};

// How soon a first visit shows the pond: build/web/ served on localhost and
// opened in headless Chromium with a fresh profile (no cache, no service
// worker yet), seven times each, in turn: a bare page that draws a 123 by 121
// canvas, a page of its own with one <movra-pond>, and Movra's page. For each,
// the median in milliseconds from the navigation's start to its first
// contentful paint (for the ponds: the pond's canvas, its form started) and,
// for the ponds, to the frame after the first tick, which paints the calm pond.
// Usage: node first_frame.js (after scripts/build-web.sh); not a test.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const {Serve, Launch} = require('./browser.js');
const {root} = require('./replay.js');

const RUNS = 7;
// Pages of the measurement's own, put beside the site for the run.
const PAGES = {
  'first-frame-bare.html': `<!DOCTYPE html><meta charset="utf-8"><title>Bare</title>
<canvas width="123" height="121"></canvas><script type="module" src="first-frame-bare.js"></script>`,
  'first-frame-bare.js': `const context = document.querySelector('canvas').getContext('2d');
context.fillStyle = '#0000c8';
context.fillRect(0, 0, 123, 121);
requestAnimationFrame(() => { window.drawnMs = performance.now(); });`,
  'first-frame-pond.html': `<!DOCTYPE html><meta charset="utf-8"><title>One pond</title>
<script type="module" src="movra-pond.js"></script><script type="module" src="first-frame-pond.js"></script>
<movra-pond></movra-pond>`,
  'first-frame-pond.js': `document.querySelector('movra-pond').ready.then(() => { window.drawnMs = performance.now(); });`,
};

// In Movra's page: movraPage is set once its pond has shown its first tick.
function WatchPage() {
  Object.defineProperty(window, 'movraPage', {
    configurable: true,
    set(value) {
      Object.defineProperty(window, 'movraPage', {value, configurable: true, writable: true});
      window.drawnMs = performance.now();
    },
  });
}

async function Visit(url) {
  const browser = await Launch({viewport: {width: 900, height: 500}});
  try {
    await browser.page.addInitScript(WatchPage);
    await browser.page.goto(url);
    return await (await browser.page.waitForFunction(() => window.drawnMs && {
      paint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
      drawn: window.drawnMs,
    }, null, {timeout: 60000})).jsonValue();
  } finally {
    await browser.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

(async () => {
  for (const [name, text] of Object.entries(PAGES)) fs.writeFileSync(path.join(root, 'build/web', name), text);
  const server = await Serve();
  try {
    const pages = {'bare canvas': 'first-frame-bare.html', 'one pond': 'first-frame-pond.html', "Movra's page": ''};
    const times = Object.fromEntries(Object.keys(pages).map((name) => [name, []]));
    for (let run = 0; run < RUNS; ++run)
      for (const [name, page] of Object.entries(pages)) times[name].push(await Visit(server.url + page));
    for (const [name, visits] of Object.entries(times)) {
      const of = (key) => Math.round(median(visits.map((visit) => visit[key])));
      console.log(`${name}: first paint ${of('paint')} ms, drawn ${of('drawn')} ms (medians of ${RUNS})`);
    }
  } finally {
    server.stop();
    for (const name of Object.keys(PAGES)) fs.rmSync(path.join(root, 'build/web', name), {force: true});
  }
})().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});

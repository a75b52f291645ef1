// How soon a first visit shows the pond: build/web/ served on localhost and
// opened in headless Chromium with a fresh profile (no cache, no service
// worker yet), seven times each, in turn: a bare page that draws a 123 by 121
// canvas, a page of its own with one <movra-pond>, Movra's page, and, given
// another checkout, its build of the page for comparison. For each, the median in
// milliseconds from the navigation's start to the frame that first shows the
// pond's canvas (the form started, its canvas blank), and to the frame that
// first shows calm water (the first tick's).
// Usage: node first_frame.js [OTHER_CHECKOUT] (after scripts/build-web.sh in each); not a test.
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
context.fillStyle = 'rgb(0, 0, 200)';
context.fillRect(0, 0, 123, 121);`,
  'first-frame-pond.html': `<!DOCTYPE html><meta charset="utf-8"><title>One pond</title>
<script type="module" src="movra-pond.js"></script><movra-pond></movra-pond>`,
};

// In the page before its scripts: the frames after the first rectangle filled
// on a canvas, and after the first one of calm water.
function WatchCanvas() {
  const fill = CanvasRenderingContext2D.prototype.fillRect;
  CanvasRenderingContext2D.prototype.fillRect = function(...box) {
    const frame = (name) => window[name] || requestAnimationFrame(() => { window[name] ??= performance.now(); });
    frame('canvasMs');
    if (this.fillStyle === '#0000c8') frame('calmMs');
    return fill.apply(this, box);
  };
}

async function Visit(url) {
  const browser = await Launch({viewport: {width: 900, height: 500}});
  try {
    await browser.page.addInitScript(WatchCanvas);
    await browser.page.goto(url);
    return await (await browser.page.waitForFunction(() => window.calmMs && [window.canvasMs, window.calmMs],
        null, {timeout: 60000})).jsonValue();
  } finally {
    await browser.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

(async () => {
  for (const [name, text] of Object.entries(PAGES)) fs.writeFileSync(path.join(root, 'build/web', name), text);
  const server = await Serve();
  const other = process.argv[2] && await Serve(path.resolve(process.argv[2]));
  try {
    const pages = {'bare canvas': server.url + 'first-frame-bare.html', 'one pond': server.url + 'first-frame-pond.html',
      "Movra's page": server.url};
    if (other) pages[`the page of ${process.argv[2]}`] = other.url;
    const times = Object.fromEntries(Object.keys(pages).map((name) => [name, []]));
    for (let run = 0; run < RUNS; ++run)
      for (const [name, url] of Object.entries(pages)) times[name].push(await Visit(url));
    for (const [name, visits] of Object.entries(times)) {
      const of = (i) => Math.round(median(visits.map((visit) => visit[i])));
      console.log(`${name}: canvas shown ${of(0)} ms, calm water ${of(1)} ms (medians of ${RUNS})`);
    }
  } finally {
    server.stop();
    other?.stop();
    for (const name of Object.keys(PAGES)) fs.rmSync(path.join(root, 'build/web', name), {force: true});
  }
})().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});

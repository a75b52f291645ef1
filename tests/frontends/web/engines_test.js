// The served page in Firefox and in WebKitGTK: it loads without an error,
// ripples under a click, opens the menu and the about box in the design's
// colours, and registers its service worker.
'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');
const {Serve} = require('./browser.js');
const {Firefox, WebKit} = require('./engines.js');

// Runs in the page: what the test checks, read in one go.
function PageState() {
  if (!window.movraPage) return null;  // still loading
  const shown = [];
  for (let col = 1; col <= 29; ++col)
    for (let row = 1; row <= 29; ++row) shown.push((movraPage.shownColour(col, row) >> 16) & 255);
  // The menu and the panels are the pond's own.
  const part = (id) => document.getElementById('pond').shadowRoot.getElementById(id);
  const visible = (id) => getComputedStyle(part(id)).display !== 'none' && part(id).offsetWidth > 0;
  return {
    ticks: movraPage.ticks,
    stirred: shown.filter((blue) => blue !== 200).length,
    menu: visible('menu'),
    about: visible('about'),
    ok: ((style) => [style.appearance, style.color, style.backgroundColor])(
        getComputedStyle(part('about-ok'))),
    errors: window.movraErrors || [],
  };
}

// The page's pond, in CSS pixels of the viewport.
function PondBox() {
  const box = document.getElementById('pond').getBoundingClientRect();
  return {x: box.x, y: box.y};
}

async function Until(what, read, check) {
  for (let i = 0; i < 100; ++i) {
    const state = await read();
    if (check(state)) return state;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`timed out waiting for ${what}`);
}

// One engine's run through the page, driven by the engine's own calls.
async function Visit(engine) {
  await engine.goto();
  const read = () => engine.evaluate(PageState);
  await Until('the first ticks', read, (s) => s && s.ticks >= 2);
  const pond = await engine.evaluate(PondBox);
  await engine.click(pond.x + 64.5, pond.y + 36.5, 'left');
  await Until('a ring', read, (s) => s.stirred > 0);
  await engine.click(pond.x + 64.5, pond.y + 36.5, 'right');
  await Until('the menu', read, (s) => s.menu);
  await engine.key('a');
  const state = await Until('the about box', read, (s) => s.about);
  // The page's own button, not the engine's, in the design's colours.
  assert.deepEqual(state.ok, ['none', 'rgb(0, 0, 0)', 'rgb(192, 192, 192)']);
  const registered = await engine.evaluate(() => navigator.serviceWorker.ready.then((r) => !!r.active));
  assert.ok(registered, 'no service worker');
  assert.deepEqual(state.errors, []);
}

for (const [name, open] of [['Firefox', Firefox], ['WebKitGTK', WebKit]]) {
  test(`the page in ${name}`, async () => {
    const server = await Serve();
    const engine = await open(server.url);
    try {
      await Visit(engine);
    } finally {
      await engine.close();
      server.stop();
    }
  });
}

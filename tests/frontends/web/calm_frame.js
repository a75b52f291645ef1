// How soon a first visit shows the calm pond, on a desktop and on a phone:
// build/web/ served on localhost and opened in headless Chromium, a fresh
// profile each visit, in turn: the floor (a bare page whose canvas an inline
// script fills with calm water), Movra's page, and, given another checkout,
// its build of the page. For each, the median in milliseconds from the
// navigation's start to the first frame in which calm water is drawn on a
// canvas that is shown (not hidden, inside the viewport); the largest layout
// shift of any visit until the pond runs; the requests of a visit until then
// and until the service worker has kept the site, and any made twice; the
// HTML's size.
// Usage: node calm_frame.js [OTHER_CHECKOUT] (after scripts/build-web.sh in
// each; VISITS=N for another number of visits); with SHOT=FILE, first the
// phone page's first frame as a PNG: the page with its script files held
// back. Not a test.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const {Serve, Launch} = require('./browser.js');
const {root} = require('./replay.js');

const VISITS = Number(process.env.VISITS) || 21;  // each page, on each viewport
const VIEWPORTS = {
  desktop: {viewport: {width: 900, height: 500}},
  phone: {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
};
const FLOOR = 'calm-frame-floor.html';
const FLOOR_PAGE = `<!DOCTYPE html><meta charset="utf-8"><title>Floor</title>
<canvas width="123" height="121"></canvas><script>
const context = document.querySelector('canvas').getContext('2d');
context.fillStyle = 'rgb(0, 0, 200)';
context.fillRect(0, 0, 123, 121);
</script>`;

// In the page before its scripts: the time of the first frame that shows
// calm water, and the layout shift so far.
function WatchCalm() {
  const calm = new Set();  // the canvases that calm water was drawn on
  const shown = (canvas) => {
    const box = canvas.getBoundingClientRect();
    return canvas.isConnected && canvas.checkVisibility({visibilityProperty: true, opacityProperty: true}) &&
        box.width > 0 && box.right > 0 && box.bottom > 0 && box.left < innerWidth && box.top < innerHeight;
  };
  let watching = false;
  const watch = () => requestAnimationFrame(() => {
    if ([...calm].some(shown)) window.calmMs = performance.now();
    else watch();
  });
  const fill = CanvasRenderingContext2D.prototype.fillRect;
  CanvasRenderingContext2D.prototype.fillRect = function(...box) {
    if (this.fillStyle === '#0000c8') {
      calm.add(this.canvas);
      if (!watching) watch();
      watching = true;
    }
    return fill.apply(this, box);
  };
  let shift = 0;
  new PerformanceObserver((list) => { for (const entry of list.getEntries()) shift += entry.value; })
      .observe({type: 'layout-shift', buffered: true});
  window.layoutShift = () => shift;
}

async function Visit(server, page, viewport) {
  const browser = await Launch(VIEWPORTS[viewport]);
  const before = server.requests().length;
  try {
    await browser.page.addInitScript(WatchCalm);
    await browser.page.goto(server.url + page);
    // Until the pond runs (Movra's page says so) and its service worker, if
    // any, has kept the site; and a frame more.
    await browser.page.waitForFunction(() => window.calmMs && (!document.getElementById('pond') || window.movraPage),
        null, {timeout: 60000});
    const [calmMs, shift] = await browser.page.evaluate(async () => {
      if (await navigator.serviceWorker.getRegistration()) await navigator.serviceWorker.ready;
      return new Promise((resolve) => requestAnimationFrame(() => resolve([window.calmMs, window.layoutShift()])));
    });
    return {calmMs, shift, requests: server.requests().slice(before)};
  } finally {
    await browser.close();
  }
}

// The phone page as it is drawn before any of its script files has run.
async function FirstFrameShot(server, file) {
  const browser = await Launch(VIEWPORTS.phone);
  try {
    await browser.page.addInitScript(WatchCalm);
    await browser.page.route(/\.js$/, () => {});  // never answered
    await browser.page.goto(server.url, {waitUntil: 'commit'});
    await browser.page.waitForFunction(() => window.calmMs, null, {timeout: 60000});
    // (Straight from the browser: Playwright's own screenshot waits for the page to load.)
    const cdp = await browser.context.newCDPSession(browser.page);
    fs.writeFileSync(file, Buffer.from((await cdp.send('Page.captureScreenshot', {format: 'png'})).data, 'base64'));
  } finally {
    await browser.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

(async () => {
  fs.writeFileSync(path.join(root, 'build/web', FLOOR), FLOOR_PAGE);
  const servers = {"Movra's page": await Serve()};
  if (process.argv[2]) servers[`the page of ${process.argv[2]}`] = await Serve(path.resolve(process.argv[2]));
  const trees = {"Movra's page": root, [`the page of ${process.argv[2]}`]: process.argv[2]};
  try {
    if (process.env.SHOT) await FirstFrameShot(servers["Movra's page"], process.env.SHOT);
    const pages = [['floor', servers["Movra's page"], FLOOR], ...Object.entries(servers).map(([name, server]) => [name, server, ''])];
    const visits = {};
    for (let run = 0; run < VISITS; ++run) {
      for (const viewport of Object.keys(VIEWPORTS)) {
        for (const [name, server, page] of pages) (visits[`${viewport}, ${name}`] ??= []).push(await Visit(server, page, viewport));
      }
    }
    for (const viewport of Object.keys(VIEWPORTS)) {
      const floor = median(visits[`${viewport}, floor`].map((visit) => visit.calmMs));
      for (const [name] of pages) {
        const of = visits[`${viewport}, ${name}`];
        const calm = median(of.map((visit) => visit.calmMs));
        const requests = median(of.map((visit) => visit.requests.length));
        const twice = [...new Set(of.flatMap((visit) => visit.requests.filter((r, i, all) => all.indexOf(r) !== i)))];
        const html = name === 'floor' ? '' :
          `, HTML ${fs.statSync(path.join(trees[name], 'build/web/index.html')).size} bytes`;
        console.log(`${viewport}, ${name}: calm pond shown ${calm.toFixed(1)} ms, ${(calm / floor).toFixed(2)} times the floor; ` +
            `layout shift at most ${Math.max(...of.map((visit) => visit.shift))}; ${requests} requests` +
            `${twice.length ? `, made twice: ${twice.join(' ')}` : ''}${html} (medians of ${of.length})`);
      }
    }
  } finally {
    for (const server of Object.values(servers)) server.stop();
    fs.rmSync(path.join(root, 'build/web', FLOOR), {force: true});
  }
})().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});

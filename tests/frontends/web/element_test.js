// <movra-pond> in a page of another origin, under a strict policy, in
// Chromium, Firefox and WebKitGTK: two ponds, one dropped on from code, which
// shows movra-replay's pond for its recording, one raining by itself. Then, in
// Chromium, the npm package installed afresh, in a React application built by
// Vite, and embed.html in frames; and the package imported on a server.
'use strict';

const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');
const {FreePort, Serve} = require('./browser.js');
const {Chromium, Firefox, WebKit} = require('./engines.js');
const {ReplayPond, root} = require('./replay.js');

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'movra-element-'));
const shots = process.env.MOVRA_SHOTS;  // a folder for the pictures, if set

// Serves pages of the test's own, each with a policy that allows scripts,
// styles, fetches, images and frames only from the element's origin, and the
// compiling of its WebAssembly; files under folder, if given, as they are;
// a page that is a function answers as it likes.
async function Host(pages, elementOrigin, folder = null) {
  const policy = `default-src 'none'; script-src ${elementOrigin} 'wasm-unsafe-eval'; style-src ${elementOrigin}; ` +
      `connect-src ${elementOrigin}; img-src ${elementOrigin}; frame-src ${elementOrigin}`;
  const types = {'.js': 'text/javascript', '.wasm': 'application/wasm', '.html': 'text/html'};
  const server = http.createServer((request, response) => {
    // No icon, and no error for the browser's asking for one.
    if (request.url === '/favicon.ico') return response.writeHead(204).end();
    const page = pages[request.url];
    if (typeof page === 'function') return page(response);
    const file = folder && path.join(folder, path.normalize(request.url));
    if (page === undefined && !(file && fs.existsSync(file) && fs.statSync(file).isFile())) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, page === undefined ? {'Content-Type': types[path.extname(file)]}
      : {'Content-Type': 'text/html; charset=utf-8', 'Content-Security-Policy': policy});
    response.end(page ?? fs.readFileSync(file));
  });
  const port = await FreePort();
  await new Promise((resolve) => server.listen(port, 'localhost', resolve));
  return {url: `http://localhost:${port}/`, stop: () => server.close()};
}

const twoPonds = (element) => `<!DOCTYPE html><meta charset="utf-8"><title>Two ponds</title>
<script type="module" src="${element}movra-pond.js"></script>
<movra-pond id="a" menu></movra-pond> <movra-pond id="b" rain rain-seed="7" zoom="2"></movra-pond>`;

// Runs in the host page: both ponds' events from now, their first frames, and a drop on the first.
async function DropOnTheFirst() {
  const [a, b] = document.querySelectorAll('movra-pond');
  window.heard = {a: [], b: []};
  a.addEventListener('movra-drop', (event) => heard.a.push(event.detail));
  b.addEventListener('movra-drop', (event) => heard.b.push(event.detail));
  await Promise.all([a.ready, b.ready]);
  const size = (pond) => [pond.getBoundingClientRect().width, pond.getBoundingClientRect().height];
  // No names of the element's own on the page's window.
  const globals = Object.keys(window).filter((name) => /^(Module|createMovra|MovraPond|_movra|HEAP|wasm)/.test(name));
  return {sizes: [size(a), size(b)], placed: a.drop(17, 9), ticks: a.ticks, globals};
}

// Runs in the host page: the first pond's cells, recording and what both heard.
function Settled(until) {
  const [a] = document.querySelectorAll('movra-pond');
  if (a.ticks < until || heard.b.length < 2) return null;
  const shown = {};
  for (let col = 1; col <= 29; ++col)
    for (let row = 1; row <= 29; ++row) shown[`${col},${row}`] = a.shownColour(col, row);
  return {shown, recording: a.recording(), heard};
}

async function Until(read) {
  for (let i = 0; i < 150; ++i) {
    const value = await read();
    if (value) return value;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error('timed out');
}

for (const [name, open] of [['Chromium', Chromium], ['Firefox', Firefox], ['WebKitGTK', WebKit]]) {
  test(`two ponds in a page of another origin under a strict policy, in ${name}`, async () => {
    const element = await Serve();
    const host = await Host({'/': twoPonds(element.url)}, new URL(element.url).origin);
    const engine = await open(host.url);
    try {
      await engine.goto();
      const dropped = await engine.evaluate(DropOnTheFirst);
      // The element's style applied: the default size, and the zoom's.
      assert.deepEqual(dropped.sizes, [[120, 119], [240, 238]]);
      assert.deepEqual(dropped.globals, []);
      assert.equal(dropped.placed, true);
      // The ripple lives 30 ticks; then the pond rests.
      const settled = await Until(() => engine.evaluate(Settled, dropped.ticks + 35));
      if (shots && engine.screenshot) await engine.screenshot(path.join(shots, 'two-ponds.png'));
      assert.deepEqual(settled.heard.a, [{column: 17, row: 9, button: 1, source: 'code'}]);
      assert.ok(settled.heard.b.every((drop) => drop.source === 'rain' && drop.button === 1), JSON.stringify(settled.heard.b));
      // The rain's drops are the second pond's alone; the first recorded its one press.
      assert.deepEqual(settled.recording.split('\n').filter((line) => line.startsWith('press')), ['press 975 495 1']);
      const file = path.join(work, `${name}.txt`);
      fs.writeFileSync(file, settled.recording);
      assert.deepEqual(settled.shown, ReplayPond(file).shown);
      // The help and the about box from the module, under the page's policy.
      assert.deepEqual(await Until(() => PanelIn(engine, 'help')), {text: 'Movra ヘルプ', colour: 'rgb(16, 42, 128)', errors: []});
      await engine.evaluate(() => document.querySelector('movra-pond').shadowRoot.querySelector('#help .close').click());
      assert.deepEqual(await Until(() => PanelIn(engine, 'version')), {alpha: 255, errors: []});
    } finally {
      await engine.close();
      host.stop();
      element.stop();
    }
  });
}

// Runs in the page: cell (col, row)'s blue as the pond's canvas shows it, and as its model says.
function CellBlue([col, row]) {
  const pond = document.querySelector('movra-pond');
  const canvas = pond.shadowRoot.querySelector('canvas');
  const scale = canvas.width / 120;
  const pixel = canvas.getContext('2d').getImageData(Math.round((col - 1) * 4 * scale), Math.round((row - 1) * 4 * scale), 1, 1).data;
  return [pixel[2], (pond.shownColour(col, row) >> 16) & 255];
}

test('a pond off screen paints nothing, once scrolled to shows its model, and out of the page keeps its time', async () => {
  const element = await Serve();
  const host = await Host({'/': `<!DOCTYPE html><meta charset="utf-8"><title>Below</title>
<script type="module" src="${element.url}movra-pond.js"></script><div><canvas width="10" height="3000"></canvas></div>
<movra-pond id="below"></movra-pond>`}, new URL(element.url).origin);
  const engine = await Chromium(host.url);
  try {
    await engine.goto();
    await Until(() => engine.evaluate(() => document.getElementById('below').ticks >= 2));
    await engine.evaluate(() => document.getElementById('below').drop(17, 9));
    // The ring is in the model, not on the canvas.
    const [unseen, model] = await Until(async () => {
      const cell = await engine.evaluate(CellBlue, [17, 9]);
      return cell[1] !== 200 && cell;
    });
    assert.ok(unseen !== model, `canvas ${unseen}, model ${model}`);
    await engine.evaluate(async () => {
      document.getElementById('below').scrollIntoView();
      await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    });
    const [shown, kept] = await engine.evaluate(CellBlue, [17, 9]);
    assert.equal(shown, kept);

    // Out of the page for a second while it ripples, it has no timer; put back,
    // it runs the ticks it missed at once: a tick each 100 ms of the time
    // measured, however late the page's own timers come.
    const [before, after, ms] = await engine.evaluate(async () => {
      const pond = document.getElementById('below');
      pond.drop(5, 5);
      const parent = pond.parentNode;
      const start = performance.now();
      pond.remove();
      const ticks = pond.ticks;
      await new Promise((resolve) => setTimeout(resolve, 1000));
      parent.append(pond);
      await new Promise((resolve) => setTimeout(resolve, 150));
      return [ticks, pond.ticks, performance.now() - start];
    });
    const due = ms / 100;
    assert.ok(after - before >= Math.floor(due) - 1 && after - before <= Math.ceil(due) + 1,
        `${before} to ${after} in ${ms} ms`);
  } finally {
    await engine.close();
    host.stop();
    element.stop();
  }
});

test('the npm package, installed into a fresh folder, serves a pond from there, its wasm from where the page names it', async () => {
  const [tarball] = fs.readdirSync(path.join(root, 'build/npm')).filter((name) => name.endsWith('.tgz'));
  const folder = path.join(work, 'npm');
  fs.mkdirSync(folder);
  execFileSync('npm', ['install', '--no-audit', '--no-fund', '--offline', path.join(root, 'build/npm', tarball)],
      {cwd: folder, stdio: 'ignore'});
  // Its declarations type a page's use of the element.
  fs.writeFileSync(path.join(folder, 'use.ts'), `import {MovraPond} from 'movra-pond';
const pond: MovraPond | null = document.querySelector('movra-pond');
pond?.addEventListener('movra-drop', (event) => console.log(event.detail.column + event.detail.row, event.detail.source));
const placed: boolean = pond ? pond.drop(1, 1) : false;
console.log(placed, MovraPond.wasmUrl);\n`);
  execFileSync(process.execPath, [require.resolve('typescript/bin/tsc'), '--noEmit', '--strict', '--module', 'nodenext',
    '--lib', 'es2022,dom', path.join(folder, 'use.ts')], {cwd: folder, encoding: 'utf8'});

  // Then with the wasm moved away from the module, named relative to the
  // page: by wasmUrl set after a dynamic import, and by the attribute.
  const module = '/node_modules/movra-pond/movra-pond.js';
  const pages = {'/': twoPonds('/node_modules/movra-pond/'),
    '/late': `<!DOCTYPE html><title>Late</title><script type="module" src="/late.js"></script><movra-pond></movra-pond>`,
    '/named': `<!DOCTYPE html><title>Named</title><script type="module" src="${module}"></script>
<movra-pond wasm-url="wasm/movra.wasm"></movra-pond>`};
  fs.writeFileSync(path.join(folder, 'late.js'),
      `const {MovraPond} = await import('${module}');\nMovraPond.wasmUrl = 'wasm/movra.wasm';\n`);
  const host = await Host(pages, 'http://localhost:*', folder);
  for (const page of ['', 'late', 'named']) {
    if (page === 'late') {
      fs.mkdirSync(path.join(folder, 'wasm'));
      fs.renameSync(path.join(folder, 'node_modules/movra-pond/movra.wasm'), path.join(folder, 'wasm/movra.wasm'));
    }
    const engine = await Chromium(host.url + page);
    try {
      await engine.goto();
      const dropped = await engine.evaluate(async () => {
        // A module imported by another may define the element after the load.
        await customElements.whenDefined('movra-pond');
        const pond = document.querySelector('movra-pond');
        await Promise.race([pond.ready, new Promise((resolve) => setTimeout(resolve, 15000))]);
        return pond.drop(17, 9);
      });
      assert.equal(dropped, true, page);
    } finally {
      await engine.close();
    }
  }
  host.stop();
});

test('embed.html in frames of another origin: rain from the fragment, a drop asked for by message', async () => {
  const element = await Serve();
  const page = `<!DOCTYPE html><meta charset="utf-8"><title>Frames</title>
<iframe id="rain" src="${element.url}embed.html#rain&rain-seed=3&zoom=2" width="246" height="242"></iframe>
<iframe id="calm" src="${element.url}embed.html" width="246" height="242"></iframe>`;
  const host = await Host({'/': page}, new URL(element.url).origin);
  const engine = await Chromium(host.url);
  try {
    await engine.goto();
    await engine.evaluate(() => {
      window.heard = [];
      window.addEventListener('message', ({source, data}) =>
        heard.push([source === document.getElementById('rain').contentWindow ? 'rain' : 'calm', data]));
    });
    // The framed pond drops only once it has started: asked again until it answers.
    const calmDrop = () => engine.evaluate(() => {
      const answered = heard.find(([frame, data]) => frame === 'calm' && data.type === 'movra-drop');
      if (!answered) document.getElementById('calm').contentWindow.postMessage({type: 'movra-drop', column: 17, row: 9}, '*');
      return answered;
    });
    assert.deepEqual(await Until(calmDrop), ['calm', {type: 'movra-drop', column: 17, row: 9, source: 'code'}]);
    const rained = await Until(() => engine.evaluate(() => heard.find(([frame]) => frame === 'rain')));
    assert.equal(rained[1].source, 'rain');
    if (shots) await engine.screenshot(path.join(shots, 'frames.png'));
  } finally {
    await engine.close();
    host.stop();
    element.stop();
  }
});

// Runs in the page: ponds made and removed one after another, each once
// shown; how many were shown, and a registry that counts those collected.
async function MakeAndRemove(count) {
  window.collected = 0;
  window.registry = new FinalizationRegistry(() => ++window.collected);
  for (let i = 0; i < count; ++i) {
    const pond = document.createElement('movra-pond');
    document.body.append(pond);
    registry.register(pond, i);
    const shown = await Promise.race([pond.ready.then(() => true), new Promise((r) => setTimeout(r, 10000))]);
    pond.remove();
    if (!shown) return i;
  }
  return count;
}

// The presses of a recording, each with the tick it fell on, and its ticks.
function Presses(recording) {
  let ticks = 0;
  const presses = [];
  for (const [command, ...words] of recording.split('\n').map((line) => line.split(' '))) {
    if (command === 'tick') ticks += Number(words[0] ?? 1);
    else if (command === 'press') presses.push([ticks, words.join(' ')]);
  }
  return {presses, ticks};
}

test('ponds made and removed are collected; one put back catches up with the rain; one in a removed frame stops', async () => {
  const element = await Serve();
  const host = await Host({'/': `<!DOCTYPE html><meta charset="utf-8"><title>Lives</title>
<script type="module" src="${element.url}movra-pond.js"></script><iframe></iframe>
<movra-pond id="kept" rain rain-seed="7"></movra-pond><movra-pond id="out" rain rain-seed="7"></movra-pond>`},
  new URL(element.url).origin);
  const engine = await Chromium(host.url);
  try {
    await engine.goto();
    // Out for three seconds and put back, the same drops on the same ticks.
    await engine.evaluate(async () => {
      const out = document.getElementById('out');
      await out.ready;
      await new Promise((resolve) => setTimeout(resolve, 1000));
      out.remove();
      await new Promise((resolve) => setTimeout(resolve, 3000));
      document.body.append(out);
    });
    const [kept, out] = (await engine.evaluate(() => ['kept', 'out'].map((id) => document.getElementById(id).recording())))
        .map(Presses);
    const last = Math.min(kept.ticks, out.ticks) - 1;
    const upTo = ({presses}) => presses.filter(([tick]) => tick <= last);
    assert.ok(last > 35 && upTo(kept).length > 2, `${last} ticks`);
    assert.deepEqual(upTo(out), upTo(kept));

    // Moved into a frame that is then removed, the pond stops.
    const frozen = await engine.evaluate(async () => {
      const pond = document.getElementById('kept');
      document.querySelector('iframe').contentDocument.body.append(pond);
      document.querySelector('iframe').remove();
      await new Promise((resolve) => setTimeout(resolve, 300));
      const ticks = pond.ticks;
      await new Promise((resolve) => setTimeout(resolve, 500));
      return [ticks, pond.ticks];
    });
    assert.equal(frozen[1], frozen[0]);

    // Far more ponds than the page has memory for at once.
    assert.equal(await engine.evaluate(MakeAndRemove, 200), 200);
    await engine.evaluate(() => document.getElementById('out').remove());
    const collected = await Until(async () => {
      await engine.collectGarbage();
      const count = await engine.evaluate(() => window.collected);
      return count >= 190 && count;
    });
    assert.ok(collected >= 190, `${collected} of 200 collected`);
  } finally {
    await engine.close();
    host.stop();
    element.stop();
  }
});

// Runs in the page: what work resolves to, and the longest time between two
// frames while it ran, ms.
async function LongestFrame(work) {
  let longest = 0, last = performance.now(), running = true;
  const frame = () => {
    longest = Math.max(longest, performance.now() - last);
    last = performance.now();
    if (running) requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
  try {
    return [await work(), longest];
  } finally {
    running = false;
  }
}

test('input from outside stays in the pond: odd drops, an endless download, 50 MB to play, a long GIF', async () => {
  const element = await Serve();
  const origin = new URL(element.url).origin;
  const host = await Host({
    '/': `<!DOCTYPE html><meta charset="utf-8"><title>Bounds</title>
<script type="module" src="${element.url}movra-pond.js"></script><movra-pond rain rain-seed="3"></movra-pond>`,
  }, `${origin} http://localhost:*`);
  const endless = http.createServer((request, response) => {
    response.writeHead(200, {'Access-Control-Allow-Origin': '*'});
    const more = () => response.destroyed || response.write('tick 1\n'.repeat(10000), () => setImmediate(more));
    more();
  });
  const endlessPort = await FreePort();
  await new Promise((resolve) => endless.listen(endlessPort, 'localhost', resolve));
  const engine = await Chromium(host.url);
  try {
    await engine.goto();
    await engine.evaluate(`window.LongestFrame = ${LongestFrame}`);
    const told = await engine.evaluate(async (port) => {
      const pond = document.querySelector('movra-pond');
      await pond.ready;
      const drops = [[0, 5], [30, 5], [2 ** 32 + 15, 15], ['15', 15], [15n, 15], [{valueOf: () => 15}, 15], [15.5, 15]]
          .map(([column, row]) => pond.drop(column, row));
      const error = new Promise((resolve) => pond.addEventListener('error', (event) => resolve(event.detail.message)));
      pond.setAttribute('play', `http://localhost:${port}/${'x'.repeat(10000)}`);
      return {drops, message: await error};
    }, endlessPort);
    assert.deepEqual(told.drops, [false, false, false, false, false, false, false]);
    assert.match(told.message, /…: longer than 1048576 bytes$/);
    assert.ok(told.message.length < 100, told.message);

    // 50 MB read between frames, then played: the pond's ticks start afresh.
    const [ticks, playing] = await engine.evaluate(async () => {
      const pond = document.querySelector('movra-pond');
      const text = `#${'x'.repeat(4000)}\n`.repeat(12500) + 'press 900 900 1\n';
      while (pond.ticks < 10) await new Promise((resolve) => setTimeout(resolve, 20));
      return LongestFrame(async () => {
        pond.play(text);
        while (pond.ticks > 5) await new Promise((resolve) => setTimeout(resolve, 20));
        return pond.ticks;
      });
    });
    assert.ok(ticks <= 5 && playing < 250, `${ticks} ticks, a frame of ${playing} ms`);

    // Two thousand ticks on (the page's clock jumps), a GIF of them made
    // between frames; another stopped by its signal.
    const [gif, making] = await engine.evaluate(async () => {
      const pond = document.querySelector('movra-pond');
      const real = performance.now.bind(performance);
      performance.now = () => real() + 200000;
      while (pond.ticks < 2000) await new Promise((resolve) => setTimeout(resolve, 20));
      const stopped = new AbortController();
      const refused = pond.gif({signal: stopped.signal}).catch((error) => error.name);
      setTimeout(() => stopped.abort(), 50);
      return LongestFrame(async () => [(await pond.gif()).size, await refused]);
    });
    assert.ok(gif[0] > 50000 && gif[1] === 'AbortError' && making < 250, `${gif}, a frame of ${making} ms`);
  } finally {
    await engine.close();
    host.stop();
    element.stop();
    endless.closeAllConnections();
    endless.close();
  }
});

test('a pond whose compiled form fails shows the calm pond the form shows and ignores input; a menu from a recording leaves the keys', async () => {
  const element = await Serve();
  const host = await Host({'/': `<!DOCTYPE html><meta charset="utf-8"><title>Failed</title>
<script type="module" src="/start.js"></script><input id="field"><movra-pond id="failed" menu></movra-pond>`,
  '/start.js': (response) => response.writeHead(200, {'Content-Type': 'text/javascript'}).end(`
import {MovraPond} from '${element.url}movra-pond.js';
MovraPond.wasmUrl = '${element.url}missing.wasm';
document.getElementById('failed').addEventListener('error', (event) => { window.failedWith = event.detail.message; });`)}, `${new URL(element.url).origin} http://localhost:*`);
  const engine = await Chromium(host.url);
  try {
    await engine.goto();
    const message = await Until(() => engine.evaluate(() => window.failedWith));
    const failed = await engine.evaluate(async (url) => {
      const pond = document.getElementById('failed');
      const canvas = pond.shadowRoot.querySelector('canvas');
      canvas.dispatchEvent(new MouseEvent('mousedown', {button: 0, buttons: 1, clientX: 20, clientY: 20}));
      canvas.dispatchEvent(new KeyboardEvent('keydown', {key: ' '}));
      // The same pond on the form that loads, calm.
      pond.constructor.wasmUrl = `${url}movra.wasm`;
      const loaded = document.createElement('movra-pond');
      loaded.setAttribute('menu', '');
      document.body.append(loaded);
      await loaded.ready;
      const pixels = (p) => [...p.shadowRoot.querySelector('canvas').getContext('2d').getImageData(0, 0, 120, 119).data];
      const [shown, calm] = [pixels(pond), pixels(loaded)];
      return {dropped: pond.drop(5, 5), same: shown.every((value, i) => value === calm[i]), blue: shown.slice(0, 4),
        errors: []};
    }, element.url);
    assert.match(message, /missing\.wasm: 404/);
    assert.deepEqual([failed.dropped, failed.same, failed.blue], [false, true, [0, 0, 200, 255]]);
    // Nothing thrown into the page: only the missing file's (and icon's) reports.
    assert.deepEqual(failed.errors.filter((error) => !error.startsWith('Failed to load resource')), []);

    // A recording's right press opens the menu; the host's field keeps its keys.
    await engine.evaluate(() => {
      document.querySelectorAll('movra-pond')[1].play('tick 2\npress 900 900 2\ntick 5\n');
      document.getElementById('field').focus();
    });
    await Until(() => engine.evaluate(() => !document.querySelectorAll('movra-pond')[1].shadowRoot.getElementById('menu').hidden));
    for (const key of 'hex') await engine.key(key);
    const after = await engine.evaluate(() => [document.getElementById('field').value,
      document.querySelectorAll('movra-pond')[1].drop(5, 5)]);
    assert.deepEqual(after, ['hex', true]);
  } finally {
    await engine.close();
    host.stop();
    element.stop();
  }
});

// The npm package installed into a copy of react_app/, beside this folder's
// React and its types; its folder.
function ReactApp() {
  const [tarball] = fs.readdirSync(path.join(root, 'build/npm')).filter((name) => name.endsWith('.tgz'));
  const app = path.join(work, 'react-app');
  fs.cpSync(path.join(__dirname, 'react_app'), app, {recursive: true});
  fs.writeFileSync(path.join(app, 'package.json'), '{"private": true}\n');
  execFileSync('npm', ['install', '--no-audit', '--no-fund', '--offline', path.join(root, 'build/npm', tarball)],
      {cwd: app, stdio: 'ignore'});
  fs.mkdirSync(path.join(app, 'node_modules/@types'));
  for (const name of ['react', 'react-dom', '@types/react', '@types/react-dom'])
    fs.symlinkSync(path.join(__dirname, 'node_modules', name), path.join(app, 'node_modules', name));
  return app;
}
const reactApp = ReactApp();

test('on a server the package defines nothing and throws nothing, and React renders its tag as markup', () => {
  const script = `const before = Object.getOwnPropertyNames(globalThis);
const {MovraPond} = await import('movra-pond/react');
const added = Object.getOwnPropertyNames(globalThis).filter((name) => !before.includes(name));
const {createElement} = await import('react');
const {renderToString} = await import('react-dom/server');
const markup = renderToString(createElement('movra-pond', {rain: true, 'rain-seed': 7, zoom: 2}));
console.log(JSON.stringify({added, elements: typeof customElements, markup, defined: typeof MovraPond}));`;
  const output = execFileSync(process.execPath, ['--input-type=module', '-e', script], {cwd: reactApp, encoding: 'utf8'});
  assert.deepEqual(JSON.parse(output), {added: [], elements: 'undefined',
    markup: '<movra-pond rain="" rain-seed="7" zoom="2"></movra-pond>', defined: 'function'});
});

// Runs in the React page: the pond's menu item chosen, the panel it opened
// once it shows what it holds (the help's heading in its colour, the logo's
// middle pixel), and the errors so far.
async function PanelOf(command) {
  const pond = document.querySelector('movra-pond');
  const root = pond.shadowRoot;
  if (root.querySelector('#menu').hidden) {
    root.querySelector('canvas').dispatchEvent(new KeyboardEvent('keydown', {key: 'F10', shiftKey: true, bubbles: true}));
    root.querySelector(`#menu [data-command=${command}]`).click();
  }
  const shown = (id) => !root.getElementById(id).hidden;
  if (command === 'help') {
    const heading = root.querySelector('#help iframe').contentDocument?.querySelector('h1');
    return shown('help') && heading && {text: heading.textContent, colour: getComputedStyle(heading).color, errors: []};
  }
  const [, , , alpha] = root.getElementById('image1').getContext('2d').getImageData(50, 50, 1, 1).data;
  return shown('about') && alpha && {alpha, errors: []};
}
// What the page answered, without the errors of the host's page: Firefox
// refuses the page's own icon under the element's policy.
const Own = (answer) => answer && {...answer, errors: answer.errors.filter((error) => !error.includes('favicon.ico'))};
const PanelIn = async (engine, command) => Own(await engine.evaluate(PanelOf, command));

test('a React application built by Vite from the package: typed, whole in its bundle, a pond on a route left and entered again', async () => {
  const tools = path.join(__dirname, 'node_modules');
  execFileSync(process.execPath, [path.join(tools, 'typescript/bin/tsc'), '-p', reactApp], {encoding: 'utf8'});
  execFileSync(process.execPath, [path.join(tools, 'vite/bin/vite.js'), 'build', '--logLevel', 'warn'], {cwd: reactApp});
  // The wasm once, hashed; no help or picture beside it.
  const dist = path.join(reactApp, 'dist');
  const files = fs.readdirSync(path.join(dist, 'assets')).map((name) => path.extname(name)).sort();
  assert.deepEqual(files, ['.js', '.wasm']);

  const host = await Host({'/': fs.readFileSync(path.join(dist, 'index.html'), 'utf8')}, 'http://localhost:*', dist);
  const engine = await Chromium(`${host.url}#pond`);
  try {
    await engine.goto();
    const placed = await engine.evaluate(async () => {
      await document.querySelector('movra-pond').ready;
      return document.querySelector('movra-pond').drop(15, 15) && window.drops;
    });
    assert.deepEqual(placed, [{column: 15, row: 15, button: 1, source: 'code'}]);
    // Under the page's strict policy, with nothing fetched for them.
    const help = await Until(() => PanelIn(engine, 'help'));
    assert.deepEqual(help, {text: 'Movra ヘルプ', colour: 'rgb(16, 42, 128)', errors: []});
    if (shots) await engine.screenshot(path.join(shots, 'react-help.png'));
    await engine.evaluate(() => document.querySelector('movra-pond').shadowRoot.querySelector('#help .close').click());
    const about = await Until(() => PanelIn(engine, 'version'));
    assert.deepEqual(about, {alpha: 255, errors: []});
    if (shots) await engine.screenshot(path.join(shots, 'react-about.png'));

    const again = Own(await engine.evaluate(async () => {
      location.hash = '#other';
      while (document.querySelector('movra-pond')) await new Promise((resolve) => setTimeout(resolve, 10));
      location.hash = '#pond';
      while (!document.querySelector('movra-pond')) await new Promise((resolve) => setTimeout(resolve, 10));
      const pond = document.querySelector('movra-pond');
      await pond.ready;
      return {placed: pond.drop(10, 20), errors: []};
    }));
    assert.deepEqual(again, {placed: true, errors: []});
    await Until(() => engine.evaluate(() => document.querySelector('movra-pond').ticks >= 8));
    if (shots) await engine.screenshot(path.join(shots, 'react-route-again.png'));
  } finally {
    await engine.close();
    host.stop();
  }
});

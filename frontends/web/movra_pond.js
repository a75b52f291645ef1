// <movra-pond>: the pond as an element of any page, on its own compiled form.
// Attributes rain, rain-seed, zoom, menu, play and wasm-url; methods drop,
// recording, play and gif; events movra-drop, movra-rest, movra-wake,
// movra-end and error.
import createMovra from 'movra-core';
import STYLE from 'movra-style';
import {TEXTS} from 'movra-texts';
import {watchKeys} from './keys.js';
import {MAX_SCRIPT_BYTES, decodeLink, isPlayLink} from './link.js';
import {createMenu, make} from './menu.js';
import {createPond} from './pond.js';
import {watchPresses} from './presses.js';
import {createSession} from './session.js';

const GIF_SCALE = 2;  // device pixels per pixel of the pond, as movra-replay --gif --scale 2
const ROADS = ['pointer', 'key', 'rain', 'recording'];  // the form's roads of a press, in its order

// The compiled form, fetched and compiled once for every pond of the page
// that names the same address: compiled as it arrives, or once it has, where
// the server does not call it application/wasm.
const compiled = new Map();  // address -> promise of the compiled module
function compiledForm(url) {
  if (!compiled.has(url)) {
    const module = fetch(url).then((response) => {
      if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
      return WebAssembly.compileStreaming(response.clone())
          .catch(() => response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)));
    });
    module.catch(() => compiled.delete(url));  // a later pond tries again
    compiled.set(url, module);
  }
  return compiled.get(url);
}

// Resolves after this task and the microtasks it queued (a dynamic import's
// continuation among them): a message to itself, which no page's fake clock
// holds back as it would a timer.
const afterThisTask = () => new Promise((resolve) => {
  const channel = new MessageChannel();
  channel.port1.onmessage = () => {
    channel.port1.close();
    resolve();
  };
  channel.port2.postMessage(null);
});

// Where a pond fetches its compiled form: its wasm-url attribute, else
// MovraPond.wasmUrl; a relative address is the document's, as a link's is.
const wasmAddress = (element) =>
  new URL(element.getAttribute('wasm-url') ?? MovraPond.wasmUrl, document.baseURI).href;

let styleSheet = null;  // one for every pond
function sharedStyle() {
  if (!styleSheet) {
    styleSheet = new CSSStyleSheet();
    styleSheet.replaceSync(STYLE);
  }
  return styleSheet;
}

const zoomOf = (value) => (/^[1-8]$/.test(value ?? '') ? Number(value) : 0);
const seedOf = (value) => (/^\d{1,10}$/.test(value ?? '') && Number(value) <= 0xffffffff ? Number(value) : -1);

// What one element keeps: its shadow root's parts, its compiled form once
// started, and its session.
function createInside(element) {
  // The pond takes the focus for the element, and with it the keys.
  const root = element.attachShadow({mode: 'open', delegatesFocus: true});
  root.adoptedStyleSheets = [sharedStyle()];
  const canvas = make('canvas', {part: 'pond', width: 120, height: 119, tabindex: 0, role: 'application',
    lang: 'en', 'aria-label': TEXTS.pondName, 'aria-describedby': 'keys'});
  const status = make('p', {id: 'pond-status', class: 'unseen', role: 'status', lang: 'en'});
  root.append(canvas, make('p', {id: 'keys', hidden: '', lang: 'en'}, TEXTS.pondDescription), status);
  // The browser's own menu would hide the pond's, which a right press opens.
  root.addEventListener('contextmenu', (event) => event.preventDefault());

  const tell = (type, detail = null) =>
    element.dispatchEvent(new CustomEvent(type, {bubbles: true, composed: true, detail}));
  const inside = {
    core: null,
    session: null,
    source: 'pointer',  // the road of presses from this side: 'pointer', or 'code' from drop()
    ended: false,
    endError: null,  // the run-time error that ended the pond, if one did
    error: (message) => element.dispatchEvent(new CustomEvent('error', {detail: {message}})),
  };
  inside.ready = new Promise((resolve) => { inside.resolveReady = resolve; });
  inside.pond = createPond(canvas, {
    onRest: () => tell('movra-rest'),
    onWake: () => tell('movra-wake'),
    // The first tick paints the calm pond: the frame after it shows it.
    onFirstTick: () => requestAnimationFrame(() => inside.resolveReady()),
  });
  const pond = inside.pond;
  const menu = createMenu({root, host: element, home: canvas,
    onChoose: (item) => inside.core._movra_menu(item)});
  watchPresses(canvas, pond);
  watchKeys(canvas, pond.key);

  new ResizeObserver(([entry]) => pond.setBox(entry.contentRect.width, entry.contentRect.height)).observe(element);
  // Off screen or in a hidden tab the pond paints nothing; its model runs on.
  let onScreen = true;
  const seen = () => pond.setSeen(onScreen && document.visibilityState === 'visible');
  new IntersectionObserver(([entry]) => {
    onScreen = entry.isIntersecting;
    seen();
  }).observe(element);
  document.addEventListener('visibilitychange', seen);

  inside.start = async () => {
    // After the script that imported this module has run, which may set
    // wasmUrl, even after awaiting a dynamic import().
    await afterThisTask();
    const module = await compiledForm(wasmAddress(element));
    inside.core = await createMovra({
      ...pond.controls,
      wasm: module,
      popup(x, y, byKeyboard) {
        if (!element.hasAttribute('menu')) return;
        menu.open(...pond.clientPoint(x, y), byKeyboard);
        status.textContent = 'menu open';
      },
      // The form's texts for a screen reader, in the polite status.
      say: (text) => { status.textContent = text; },
      openHelp: menu.showHelp,
      showVersion: menu.showAbout,
      place: menu.place,
      showError: (text) => { inside.endError = text; },
      end() {
        inside.ended = true;
        menu.hideAll();
        pond.freeze();
        tell('movra-end', {error: inside.endError});
      },
      dropped(column, row, button, road, placed) {
        const source = ROADS[road] === 'pointer' ? inside.source : ROADS[road];
        if (placed) tell('movra-drop', {column, row, button, source});
      },
    });
    inside.session = createSession(inside.core);
    pond.start(inside.core);
    inside.setRain();
    const address = element.getAttribute('play');
    if (address) await inside.playAddress(address);
  };

  // The rain as the attributes ask: a new seed starts the rain afresh.
  inside.setRain = () => {
    if (!inside.core) return;
    inside.core._movra_rain(false, -1);
    if (element.hasAttribute('rain')) inside.core._movra_rain(true, seedOf(element.getAttribute('rain-seed')));
  };

  // The play attribute: a recording's address, or a link's '#play=' data.
  inside.playAddress = async (address) => {
    try {
      let text;
      if (isPlayLink(address)) {
        text = await decodeLink(address);
      } else {
        const response = await fetch(new URL(address, document.baseURI));
        if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
        text = await response.text();
        if (text.length > MAX_SCRIPT_BYTES) throw new Error(`longer than ${MAX_SCRIPT_BYTES} bytes`);
      }
      element.play(text);
    } catch (error) {
      inside.error(`${address}: ${error.message}`);
    }
  };
  return inside;
}

const insides = new WeakMap();  // element -> what it keeps

// Where there is no DOM (a server rendering the page), the class stands on a
// bare base and no element is defined: importing the module does nothing.
const ElementBase = globalThis.HTMLElement ?? class {};

export class MovraPond extends ElementBase {
  static get observedAttributes() { return ['rain', 'rain-seed', 'zoom', 'play']; }

  constructor() {
    super();
    insides.set(this, createInside(this));
  }

  connectedCallback() {
    const inside = insides.get(this);
    inside.pond.setZoom(zoomOf(this.getAttribute('zoom')));
    inside.pond.resume();
    if (inside.started) return;
    inside.started = true;
    inside.start().catch((error) => inside.error(error.message));
  }

  // Taken out of the page (not only moved within it), the pond's timers stop
  // until it is put back.
  disconnectedCallback() {
    setTimeout(() => this.isConnected || insides.get(this).pond.suspend());
  }

  attributeChangedCallback(name) {
    const inside = insides.get(this);
    if (name === 'zoom') inside.pond.setZoom(zoomOf(this.getAttribute('zoom')));
    // Once started; at the start the attribute is read.
    else if (name === 'play' && inside.session && this.getAttribute('play')) inside.playAddress(this.getAttribute('play'));
    else if (name !== 'play') inside.setRain();
  }

  get rainSeed() {
    const seed = seedOf(this.getAttribute('rain-seed'));
    return seed < 0 ? null : seed;
  }
  set rainSeed(seed) {
    if (seed === null || seed === undefined) this.removeAttribute('rain-seed');
    else this.setAttribute('rain-seed', String(seed));
  }
  get zoom() { return zoomOf(this.getAttribute('zoom')) || null; }
  set zoom(factor) {
    if (factor === null || factor === undefined) this.removeAttribute('zoom');
    else this.setAttribute('zoom', String(factor));
  }

  // Resolves once the pond's first frame is on the screen.
  get ready() { return insides.get(this).ready; }
  // For tests and the curious: how far the pond has run, and the colour a
  // drawn cell shows (blue * 65536 + green * 256 + red; -1 off the cells).
  get ticks() { return insides.get(this).core?._movra_ticks() ?? 0; }
  shownColour(column, row) { return insides.get(this).core?._movra_shown_colour(column, row) ?? -1; }

  // A drop on the cell (column, row), 1 to 29, as the keyboard's: whether a slot took it.
  drop(column, row) {
    const inside = insides.get(this);
    if (!inside.core || inside.ended) return false;
    inside.source = 'code';
    try {
      return inside.core._movra_drop(column, row) === 1;
    } finally {
      inside.source = 'pointer';
    }
  }

  // The session so far, in the desktop's recording format.
  recording() { return insides.get(this).session?.text() ?? ''; }

  // Plays a recording on a fresh calm pond; one that cannot be played is an
  // error event, and the pond goes on as it was. Returns whether it plays.
  play(text) {
    const inside = insides.get(this);
    if (!inside.session) return false;
    try {
      inside.session.play(String(text));
      return true;
    } catch (error) {
      inside.error(error.message);
      return false;
    }
  }

  // The session so far as an animated GIF, 100 ms a frame.
  async gif() {
    const {session} = insides.get(this);
    if (!session) throw new Error('the pond has not started');
    return session.gif(GIF_SCALE);
  }
}
// The boolean attributes, reflected.
for (const name of ['rain', 'menu']) {
  Object.defineProperty(MovraPond.prototype, name, {
    get() { return this.hasAttribute(name); },
    set(on) { this.toggleAttribute(name, Boolean(on)); },
  });
}
// Where the compiled form is fetched from: beside this module (bundlers see
// this expression and carry the file), unless set before the ponds start.
MovraPond.wasmUrl = new URL('movra.wasm', import.meta.url).href;

if (globalThis.customElements && !customElements.get('movra-pond')) customElements.define('movra-pond', MovraPond);
export default MovraPond;
// For the page around it, which makes and follows its links.
export {decodeLink, encodeLink, isPlayLink, MAX_SCRIPT_BYTES} from './link.js';

// <movra-pond>: the pond as an element of any page, on its own compiled form.
// Attributes rain, rain-seed, zoom, menu, play and wasm-url; methods drop,
// recording, play and gif; events movra-drop, movra-rest, movra-wake,
// movra-end and error.
import createMovra from 'movra-core';
import STYLE from 'movra-style';
import {LANGUAGES, TEXTS} from 'movra-texts';
import {makeGif, nextTask} from './gif.js';
import {watchKeys} from './keys.js';
import {boundedText, decodeLink, isPlayLink} from './link.js';
import {createMenu, make} from './menu.js';
import {createPond} from './pond.js';
import {watchPresses} from './presses.js';
import {createSession} from './session.js';
import {chooseLanguage} from './language_choice.js';

const GIF_SCALE = 2;  // device pixels per pixel of the pond, as movra-replay --gif --scale 2
const ROADS = ['pointer', 'key', 'rain', 'recording'];  // the form's roads of a press, in its order
const READING_MS = 10;  // of a recording read at a time, between the page's frames
const QUOTED = 60;  // characters of what a message names, at most

// What a message names, cut short.
const quoted = (text) => (text.length > QUOTED ? `${text.slice(0, QUOTED)}…` : text);
const isCell = (n) => Number.isInteger(n) && n >= 1 && n <= 29;

// A controller that aborts with the first of these signals that does
// (AbortSignal.any is younger than the browsers the element runs in);
// aborted itself, it stops listening to them.
function either(...signals) {
  const controller = new AbortController();
  for (const signal of signals.filter(Boolean)) {
    if (signal.aborted) controller.abort(signal.reason);
    else signal.addEventListener('abort', () => controller.abort(signal.reason), {once: true, signal: controller.signal});
  }
  return controller;
}

// A fresh instance of the compiled form, with the page's functions: where the
// page has no memory left for one, the instance's own failure would reach
// nobody, and a small memory asked for first throws instead.
async function instance(url, page) {
  const module = await compiledForm(url);
  new WebAssembly.Memory({initial: 1});
  return createMovra({...page, wasm: module});
}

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

// A translation's texts, beside the compiled form; null where it cannot be
// fetched, which leaves the original texts.
async function translation(language, wasm) {
  try {
    const response = await fetch(new URL(`lang/${language}.json`, wasm));
    return response.ok ? await response.json() : null;
  } catch {
    return null;
  }
}

// What the screen reader says, in the translation: the original text's
// numbers in the translated pattern.
function retold(text, say) {
  const [pattern, translated] = say.find(([original]) => new RegExp(original).test(text)) ?? [];
  return pattern ? text.replace(new RegExp(pattern), translated) : text;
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
// started, and its session. While in a page (here), it listens to the page
// and runs its timers and downloads; taken out, it holds on to nothing of
// the page's, so that a pond dropped is collected whole, and a pond put
// back catches up.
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
    here: null,  // an AbortController while in a page
    request: null,  // the play attribute's, while it is fetched or read
    cut: false,  // the play attribute's download was cut short by leaving the page
    reading: null,  // play()'s, while a recording is read
  };
  inside.ready = new Promise((resolve) => { inside.resolveReady = resolve; });
  inside.say = [];  // the screen reader's patterns translated: [original, translated]
  inside.translated = new Promise((resolve) => { inside.resolveTranslated = resolve; });
  inside.pond = createPond(canvas, {
    onRest: () => tell('movra-rest'),
    onWake: () => tell('movra-wake'),
    // The first tick paints the calm pond: the frame after it shows it.
    onFirstTick: () => requestAnimationFrame(() => inside.resolveReady()),
    present: () => inside.present(),
  });
  const pond = inside.pond;
  const menu = createMenu({root, host: element, home: canvas,
    onChoose: (item) => inside.core._movra_menu(item)});
  watchPresses(canvas, pond);
  watchKeys(canvas, pond.key);

  const sized = new ResizeObserver(([entry]) => pond.setBox(entry.contentRect.width, entry.contentRect.height));
  // Off screen or in a hidden tab the pond paints nothing; its model runs on.
  let onScreen = true;
  const seen = () => pond.setSeen(onScreen && element.ownerDocument.visibilityState === 'visible');
  const shown = new IntersectionObserver(([entry]) => {
    onScreen = entry.isIntersecting;
    if (inside.present()) seen();
  });

  // Put in a page, or back in after a time out of it.
  inside.arrive = () => {
    if (inside.here) return;
    inside.here = new AbortController();
    const {signal} = inside.here;
    menu.listen(signal);
    pond.watch(signal);
    element.ownerDocument.addEventListener('visibilitychange', seen, {signal});
    sized.observe(element);
    shown.observe(element);
    pond.resume();
    // A download cut short by the pond's leaving starts again.
    const address = element.getAttribute('play');
    if (inside.cut && address) inside.playAddress(address);
  };
  // Out of the page for good, or until put back: everything stops.
  inside.leave = () => {
    if (!inside.here) return;
    inside.here.abort();
    inside.here = null;
    sized.disconnect();
    shown.disconnect();
    pond.suspend();
    inside.cut = Boolean(inside.request);
    inside.request?.abort();
    inside.request = null;
    inside.reading?.abort();
  };
  // In a page, and one still shown: a pond in a frame that was removed is
  // connected to a document that has no window any more.
  inside.present = () => {
    if (element.isConnected && element.ownerDocument.defaultView) return true;
    inside.leave();
    return false;
  };

  inside.start = async () => {
    // After the script that imported this module has run, which may set
    // wasmUrl, even after awaiting a dynamic import().
    await afterThisTask();
    inside.translate();
    inside.core = await instance(wasmAddress(element), {
      ...pond.controls,
      popup(x, y, byKeyboard) {
        if (!element.hasAttribute('menu')) return;
        menu.open(...pond.clientPoint(x, y), byKeyboard);
        status.textContent = 'menu open';
      },
      // The form's texts for a screen reader, in the polite status.
      say: (text) => { status.textContent = retold(text, inside.say); },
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

  // The language of the element's own lang or its nearest ancestor's (HTML's
  // rule), else the browser's; its texts fetched beside the compiled form.
  inside.translate = async () => {
    const language = chooseLanguage([element.closest('[lang]')?.lang, ...navigator.languages].filter(Boolean), LANGUAGES);
    const texts = language && language !== 'ja' ? await translation(language, wasmAddress(element)) : null;
    if (texts) {
      canvas.setAttribute('aria-label', texts.PondName);
      root.getElementById('keys').textContent = texts.PondDescription;
      for (const part of [canvas, status, root.getElementById('keys')]) part.lang = language.replace('_', '-');
      inside.say = texts.say;
      menu.translate(texts, language.replace('_', '-'));
    }
    inside.resolveTranslated({language: texts ? language : '', texts});
  };

  // Reads a recording between the page's frames and plays it, unless another
  // comes first or the pond leaves; one that cannot be played is an error
  // event. Returns whether it plays, or, for one longer than a moment's
  // reading, will play once read.
  inside.play = (text) => {
    inside.reading?.abort();
    const reading = inside.reading = new AbortController();
    const read = inside.session.reader(text);
    const failed = (error) => {
      if (reading.signal.aborted) return false;
      inside.error(error.message);
      return false;
    };
    try {
      if (read(READING_MS)) return true;
    } catch (error) {
      return failed(error);
    }
    (async () => {
      do {
        await nextTask();
        reading.signal.throwIfAborted();
      } while (!read(READING_MS));
    })().catch(failed);
    return true;
  };

  // The rain as the attributes ask: a new seed starts the rain afresh.
  inside.setRain = () => {
    if (!inside.core) return;
    inside.core._movra_rain(false, -1);
    if (element.hasAttribute('rain')) inside.core._movra_rain(true, seedOf(element.getAttribute('rain-seed')));
  };

  // The play attribute: a recording's address, or a link's '#play=' data,
  // read no further than a recording may go; the one asked for last plays.
  inside.playAddress = async (address) => {
    inside.cut = false;
    inside.request?.abort();
    const request = inside.request = new AbortController();
    const {signal} = request;
    try {
      let text;
      if (isPlayLink(address)) {
        text = await decodeLink(address);
      } else {
        const response = await fetch(new URL(address, element.ownerDocument.baseURI), {signal});
        if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
        text = await boundedText(response.body);
      }
      signal.throwIfAborted();
      inside.request = null;
      element.play(text);
    } catch (error) {
      if (!signal.aborted) inside.error(`${quoted(address)}: ${error.message}`);
    } finally {
      if (inside.request === request) inside.request = null;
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
    inside.arrive();
    if (inside.started) return;
    inside.started = true;
    // A pond that cannot load stays calm, its presses and keys going nowhere.
    inside.start().catch((error) => inside.error(quoted(error.message)));
  }

  // Taken out of the page (not only moved within it), the pond stops until
  // it is put back.
  disconnectedCallback() {
    setTimeout(() => insides.get(this).present());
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
  // Resolves once the pond speaks its language: {language, texts}, the
  // catalogue's name ('' for the original texts) and its texts.
  get translated() { return insides.get(this).translated; }
  // For tests and the curious: how far the pond has run, and the colour a
  // drawn cell shows (blue * 65536 + green * 256 + red; -1 off the cells).
  get ticks() { return insides.get(this).core?._movra_ticks() ?? 0; }
  shownColour(column, row) { return insides.get(this).core?._movra_shown_colour(column, row) ?? -1; }

  // A drop on the cell (column, row), 1 to 29, as the keyboard's: whether a slot took it.
  drop(column, row) {
    const inside = insides.get(this);
    if (!inside.core || inside.ended || !isCell(column) || !isCell(row)) return false;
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
  // error event, and the pond goes on as it was. Returns whether it plays
  // (a long one read between frames: will play, unless an error event says).
  play(text) {
    const inside = insides.get(this);
    return Boolean(inside.session) && inside.play(String(text));
  }

  // The session so far as an animated GIF, 100 ms a frame, made between the
  // page's frames until signal aborts or the pond leaves the page.
  async gif({signal} = {}) {
    const inside = insides.get(this);
    if (!inside.session) throw new Error('the pond has not started');
    const stop = either(signal, inside.here?.signal);
    try {
      stop.signal.throwIfAborted();
      return await makeGif(await instance(wasmAddress(this), {}), inside.session.text(), GIF_SCALE, stop.signal);
    } finally {
      stop.abort();
    }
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
export {captionWithKey} from './menu.js';

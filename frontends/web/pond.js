// The pond's canvas and timers under one compiled form: the rectangles it
// fills, in device pixels, the timers it sets, and the presses and keys
// handed to it, a press as the device pixel under the pointer.
import {paintCalm} from './calm.js';

export const POND_WIDTH = 120;  // the pond's inner area, logical pixels
export const POND_HEIGHT = 119;
const TWIPS_PER_PIXEL = 15;
const TIMER1 = 0;  // the form's own timer; the rain's is 1

const cssColour = (c) => `rgb(${c & 255}, ${(c >> 8) & 255}, ${(c >> 16) & 255})`;

// onRest(), onWake(): the form's timer fell asleep, or woke; onFirstTick():
// the form's timer ticked for the first time; present(): false once the
// pond is no longer in a page, which its timers then leave alone.
export function createPond(canvas, {onRest, onWake, onFirstTick, present}) {
  const context = canvas.getContext('2d');
  let core = null;
  let started = false;  // the form is loaded on the canvas
  const timers = [];  // by the form's ids of its timers
  let zoom = 0;   // CSS px per logical pixel, or 0: the largest whole factor of device pixels that fits
  let box = {width: POND_WIDTH, height: POND_HEIGHT};  // the element's, CSS px
  let scale = 0;  // device pixels per logical pixel, as the canvas was sized for
  let fittedRatio = 0;  // the device pixel ratio it was sized at
  let seen = true;  // an unseen pond paints nothing, and is painted afresh once seen
  // The form's clock, whole ms: the instant of the beat being run, which is
  // past when beats missed are run late, else the page's clock; never back.
  let clock = 0;
  let late = false;  // beats are being run at their own instants
  const now = () => (late ? clock : (clock = Math.max(clock, Math.floor(performance.now()))));

  // Device pixels per logical pixel of the pond, as the canvas has them.
  const density = () => canvas.width / POND_WIDTH;
  paintCalm(canvas, density());

  // The canvas's size and place in the box. With a zoom it is that many CSS
  // px per logical pixel, and gives the element its size; without, a whole
  // number of device pixels, centred on whole device pixels. A canvas sized
  // afresh is blank: the form paints it again.
  function fit() {
    const ratio = fittedRatio = window.devicePixelRatio || 1;
    let wanted, left = 0, top = 0, width;
    if (zoom) {
      wanted = ratio * zoom;
      width = POND_WIDTH * zoom;
    } else {
      const [across, down] = [box.width * ratio, box.height * ratio].map(Math.round);
      wanted = core ? core._movra_fitting_factor(across, down) : Math.max(1, Math.floor(ratio));
      const css = (device) => Math.max(0, Math.floor(device)) / ratio;
      [left, top] = [css((across - POND_WIDTH * wanted) / 2), css((down - POND_HEIGHT * wanted) / 2)];
      width = (POND_WIDTH * wanted) / ratio;
    }
    Object.assign(canvas.style, {left: `${left}px`, top: `${top}px`, width: `${width}px`,
      height: `${(width * POND_HEIGHT) / POND_WIDTH}px`});
    if (wanted === scale) return;
    scale = wanted;
    canvas.width = Math.round(POND_WIDTH * scale);
    canvas.height = Math.round(POND_HEIGHT * density());
    if (started) core._movra_resize(density());
    else paintCalm(canvas, density());
  }
  // Zooming or moving to another screen changes the ratio. Checked on every
  // beat, as not every browser reports it as an event, and on the event where
  // there is one, as the timer sleeps while the pond is at rest.
  // Until signal aborts.
  function watchPixelRatio(signal) {
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
      fit();
      watchPixelRatio(signal);
    }, {once: true, signal});
  }

  // Every beat of every timer comes to the form at its own instant, in their
  // order, a late one at once: a hidden tab's timers fire seldom, and a pond
  // out of the page has none, but the pond's model keeps its time all the
  // same, the rain's drops and the ripples' ticks as they would have come.
  function runDue() {
    if (!present()) return;
    if ((window.devicePixelRatio || 1) !== fittedRatio) fit();
    const until = Math.floor(performance.now());
    for (;;) {
      const id = timers.reduce((first, timer, i) => (timer && (first < 0 || timer.due < timers[first].due) ? i : first), -1);
      if (id < 0 || timers[id].due > until) return;
      clock = Math.max(clock, timers[id].due);
      timers[id].due += timers[id].intervalMs;
      late = true;
      try {
        core._movra_timer(id);
      } finally {
        late = false;
      }
      if (id === TIMER1 && onFirstTick) {
        onFirstTick();
        onFirstTick = null;
      }
    }
  }
  const arm = (timer) => { timer.handle = setInterval(runDue, timer.intervalMs); };
  let suspended = false;
  function setTimer(id, intervalMs) {
    const wasRunning = timers[TIMER1];
    clearInterval(timers[id]?.handle);
    timers[id] = {due: now() + intervalMs, intervalMs};
    if (!suspended) arm(timers[id]);
    if (id === TIMER1 && wasRunning === null) onWake();
  }
  function killTimer(id) {
    clearInterval(timers[id]?.handle);
    if (id === TIMER1 && timers[id]) onRest();
    timers[id] = null;
  }

  return {
    // What the form calls on the page (see browser_controls.cpp).
    controls: {
      fillRect(left, top, width, height, colour) {
        if (!seen) return;
        context.fillStyle = cssColour(colour);
        context.fillRect(left, top, width, height);
      },
      setTimer,
      killTimer,
      now,
    },
    start(module) {
      core = module;
      fit();
      core._movra_start(density());
      started = true;
    },
    // While in a page: the ratio's changes, until signal aborts.
    watch(signal) {
      fit();
      watchPixelRatio(signal);
    },
    // The box the pond is shown in, CSS px.
    setBox(width, height) {
      box = {width, height};
      fit();
    },
    // factor: CSS px per logical pixel, or 0 to fit the box.
    setZoom(factor) {
      zoom = factor;
      fit();
    },
    // Out of the page no timer runs; back in, the beats missed come at once.
    suspend() {
      suspended = true;
      for (const timer of timers) clearInterval(timer?.handle);
    },
    resume() {
      if (!suspended) return;
      suspended = false;
      for (const timer of timers) if (timer) arm(timer);
      if (started) runDue();
    },
    setSeen(now) {
      if (now === seen) return;
      seen = now;
      if (seen && started) core._movra_resize(density());
    },
    // Everything stops; the pond is left calm, its cells the calm blue.
    freeze() {
      for (const id of timers.keys()) clearInterval(timers[id]?.handle);
      timers.length = 0;
      paintCalm(canvas, density());
    },
    // The device pixel under the pointer; the form turns it into twips. Until
    // the form is loaded, presses and keys go nowhere.
    pressAt(clientX, clientY, button) {
      if (!started) return;
      const rect = canvas.getBoundingClientRect();
      const perCss = canvas.width / rect.width;  // the enlargement and the ratio both
      core._movra_press(button, Math.floor((clientX - rect.left) * perCss), Math.floor((clientY - rect.top) * perCss),
          density());
    },
    // Where (x, y) twips on the pond are in the viewport, CSS px.
    clientPoint(x, y) {
      const rect = canvas.getBoundingClientRect();
      const perPixel = rect.width / POND_WIDTH;
      return [rect.left + (x / TWIPS_PER_PIXEL) * perPixel, rect.top + (y / TWIPS_PER_PIXEL) * perPixel];
    },
    // A key of the form's (see movra_key).
    key(code, fast) { if (started) core._movra_key(code, fast); },
  };
}

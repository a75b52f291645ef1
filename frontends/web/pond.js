// The pond's canvas and timers under one compiled form: the rectangles it
// fills, in device pixels, the timers it sets, and the presses and keys
// handed to it, a press as the device pixel under the pointer.

export const POND_WIDTH = 120;  // the pond's inner area, logical pixels
export const POND_HEIGHT = 119;
const TWIPS_PER_PIXEL = 15;
const TIMER1 = 0;  // the form's own timer; the rain's is 1

const cssColour = (c) => `rgb(${c & 255}, ${(c >> 8) & 255}, ${(c >> 16) & 255})`;

// onRest(), onWake(): the form's timer fell asleep, or woke; onFirstTick():
// the form's timer ticked for the first time.
export function createPond(canvas, {onRest, onWake, onFirstTick}) {
  const context = canvas.getContext('2d');
  let core = null;
  let started = false;  // the form is loaded on the canvas
  const timers = [];  // by the form's ids of its timers
  let zoom = 0;   // CSS px per logical pixel, or 0: the largest whole factor of device pixels that fits
  let box = {width: POND_WIDTH, height: POND_HEIGHT};  // the element's, CSS px
  let scale = 0;  // device pixels per logical pixel, as the canvas was sized for
  let fittedRatio = 0;  // the device pixel ratio it was sized at
  let seen = true;  // an unseen pond paints nothing, and is painted afresh once seen

  // Device pixels per logical pixel of the pond, as the canvas has them.
  const density = () => canvas.width / POND_WIDTH;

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
  }
  // Zooming or moving to another screen changes the ratio. Checked on every
  // beat, as not every browser reports it as an event, and on the event where
  // there is one, as the timer sleeps while the pond is at rest.
  function watchPixelRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
      fit();
      watchPixelRatio();
    }, {once: true});
  }

  // Every beat of a timer comes to the form, a late one at once: a hidden
  // tab's timers fire seldom, and a pond out of the page has none, but the
  // pond's model keeps its time all the same.
  function arm(id, timer) {
    timer.handle = setInterval(() => {
      if ((window.devicePixelRatio || 1) !== fittedRatio) fit();
      const due = Math.max(1, Math.floor((performance.now() - timer.start) / timer.intervalMs) - timer.beats);
      // Until the form sets this timer afresh or kills it.
      for (let beat = 0; beat < due && timers[id] === timer; ++beat) {
        ++timer.beats;
        core._movra_timer(id);
        if (id === TIMER1 && onFirstTick) {
          onFirstTick();
          onFirstTick = null;
        }
      }
    }, timer.intervalMs);
  }
  let suspended = false;
  function setTimer(id, intervalMs) {
    const wasRunning = timers[TIMER1];
    clearInterval(timers[id]?.handle);
    timers[id] = {start: performance.now(), beats: 0, intervalMs};
    if (!suspended) arm(id, timers[id]);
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
    },
    start(module) {
      core = module;
      fit();
      core._movra_start(density());
      started = true;
      watchPixelRatio();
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
      timers.forEach((timer, id) => timer && arm(id, timer));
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
      context.fillStyle = 'rgb(240, 240, 240)';
      context.fillRect(0, 0, canvas.width, canvas.height);
      context.fillStyle = 'rgb(0, 0, 200)';
      context.fillRect(0, 0, Math.round(116 * density()), Math.round(116 * density()));
    },
    // The device pixel under the pointer; the form turns it into twips.
    pressAt(clientX, clientY, button) {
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
    key(code, fast) { core._movra_key(code, fast); },
  };
}

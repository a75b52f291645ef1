// An animated GIF of a recording, 100 ms a frame: the form's own frames,
// encoded by the form's code as movra-replay --gif encodes them.
import {withText} from './session.js';

export const MAX_FRAMES = 18000;  // half an hour: a bigger file helps nobody
const SLICE_MS = 10;  // of frames made at a time, between the page's own events

// Makes it on core, a module of its own that it leaves to be collected with
// the memory the frames took; scale: device pixels per logical pixel of the
// pond, a whole number. Stops, throwing signal's reason, once signal aborts.
export async function makeGif(core, recording, scale, signal) {
  const gif = withText(core, recording, (address, size) => core._movra_gif_open(address, size, scale, MAX_FRAMES));
  if (!gif) throw new Error(`more than ${MAX_FRAMES} ticks`);
  const parts = [];  // of the file, as each frame adds them
  const take = () => {
    const start = core._movra_gif_bytes(gif);
    parts.push(core.HEAPU8.slice(start, start + core._movra_gif_size(gif)));
  };
  try {
    for (let sliced = performance.now(); core._movra_gif_frame(gif); take()) {
      if (performance.now() - sliced < SLICE_MS) continue;
      await nextTask();
      signal?.throwIfAborted();
      sliced = performance.now();
    }
    take();
    return new Blob(parts, {type: 'image/gif'});
  } finally {
    core._movra_gif_close(gif);
  }
}

// Lets the page's own events in, its frames and its pond's ticks among them
// (scheduler.yield would come back before the timers).
export function nextTask() {
  const channel = new MessageChannel();
  return new Promise((resolve) => {
    channel.port1.onmessage = resolve;
    channel.port2.postMessage(null);
  });
}

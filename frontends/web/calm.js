// The calm pond as the compiled form paints it, drawn without it: shown
// from the start, and where the form could not be loaded.

const CELLS_PIXELS = 116;  // 29 cells of 4 logical pixels, from the top-left corner

// The control's grey over the whole canvas and the cells' calm blue over
// theirs, at density device pixels per logical pixel, each edge rounded to
// whole device pixels as the form rounds it.
export function paintCalm(canvas, density) {
  const context = canvas.getContext('2d');
  const side = Math.round(CELLS_PIXELS * density);
  context.fillStyle = 'rgb(240, 240, 240)';
  context.fillRect(0, 0, canvas.width, canvas.height);
  context.fillStyle = 'rgb(0, 0, 200)';
  context.fillRect(0, 0, side, side);
}

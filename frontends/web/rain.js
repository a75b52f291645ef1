// The rain command, on until pressed again. Raining in full screen, the page
// is a screen saver: it keeps the screen on.

export function watchRain(button, pond) {
  let lock = null;  // the screen's wake lock
  async function keepAwake() {
    if (!pond.rain || !document.fullscreenElement) lock?.release();
    else if (!lock || lock.released) lock = await navigator.wakeLock?.request('screen').catch(() => null);
  }
  button.addEventListener('click', () => {
    pond.rain = !pond.rain;
    button.setAttribute('aria-pressed', pond.rain);
    keepAwake();
  });
  // A hidden page loses its lock, to ask again when shown.
  for (const type of ['fullscreenchange', 'visibilitychange']) document.addEventListener(type, keepAwake);
}

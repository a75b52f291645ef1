// Full screen: the pond alone on black, at the largest whole factor of device
// pixels that fits, centred (the pond does that by itself without a zoom).

export function watchFullScreen(button, container, pond) {
  button.hidden = !container.requestFullscreen;
  button.addEventListener('click', () => container.requestFullscreen().catch(console.warn));
  // The command's button is gone: the pond takes its keys.
  document.addEventListener('fullscreenchange', () => document.fullscreenElement && pond.focus());
}

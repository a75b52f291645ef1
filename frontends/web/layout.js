// The main window's whole enlargement: its client area grows by a whole
// factor where the pond's 4-pixel cells would be too small; in full screen
// the pond alone fills the screen at the largest whole factor that fits.

const CLIENT_WIDTH = 123;  // the main window's client area round the pond, CSS px
const CLIENT_HEIGHT = 121;
const GAP = 4;  // CSS px between the window and what is shown below it

// The layout viewport, CSS px: on a phone, window.innerWidth grows with any
// content that overflows it.
const viewWidth = () => document.documentElement.clientWidth;
const viewHeight = () => document.documentElement.clientHeight;

// Installed, or on a phone (a touch screen whose shorter side is narrow), the
// pond's 4-pixel cells are too small to see or to hit: there the client area
// grows by the largest whole factor that fits, so that cells stay whole
// pixels. A desktop tab stays as it is, and the browser's zoom enlarges it.
const standalone = matchMedia('(display-mode: standalone)');
const phone = matchMedia('(pointer: coarse) and (max-width: 480px), (pointer: coarse) and (max-height: 480px)');

// below: what the page shows under the window, which keeps its height.
export function watchEnlargement(pond, below = null) {
  const client = document.getElementById('main-client');
  const frame = document.getElementById('main-window');
  function layout() {
    const enlarged = (standalone.matches || phone.matches) && !document.fullscreenElement;
    document.body.classList.toggle('phone', phone.matches && !standalone.matches);
    document.body.classList.toggle('enlarged', enlarged);
    let zoom = 1;
    client.style.setProperty('--zoom', '1');
    if (enlarged) {
      // What the window draws round its client area, and what the page
      // shows below it, take their share first.
      const width = viewWidth() - frame.offsetLeft - (frame.offsetWidth - CLIENT_WIDTH);
      const height = viewHeight() - frame.offsetTop - (frame.offsetHeight - CLIENT_HEIGHT) -
          (below ? below.offsetHeight + GAP : 0);
      zoom = Math.max(1, Math.floor(Math.min(width / CLIENT_WIDTH, height / CLIENT_HEIGHT)));
    }
    client.style.setProperty('--zoom', String(zoom));
    // Full screen: the pond fits the screen by itself.
    if (document.fullscreenElement) pond.removeAttribute('zoom');
    else pond.zoom = zoom;
    if (below) below.style.top = enlarged ? `${frame.offsetTop + frame.offsetHeight + GAP}px` : '';
    document.body.classList.add('laid-out');
  }
  for (const query of [standalone, phone]) query.addEventListener('change', layout);
  window.addEventListener('resize', layout);
  document.addEventListener('fullscreenchange', layout);
  layout();
}

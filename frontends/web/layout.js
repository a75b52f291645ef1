// The main window's whole enlargement, run inline as the page is read, right
// after the commands it makes room for: the page's first frame already shows
// the window at its size. The client area grows by a whole factor where the
// pond's 4-pixel cells would be too small; in full screen the pond alone
// fills the screen at the largest whole factor that fits.

const CLIENT_WIDTH = 123;  // the main window's client area round the pond, CSS px
const CLIENT_HEIGHT = 121;
const GAP = 4;  // CSS px between the window and the commands shown below it

// Installed, or on a phone (a touch screen whose shorter side is narrow), the
// pond's 4-pixel cells are too small to see or to hit: there the client area
// grows by the largest whole factor that fits, so that cells stay whole
// pixels. A desktop tab stays as it is, and the browser's zoom enlarges it.
const standalone = matchMedia('(display-mode: standalone)');
const phone = matchMedia('(pointer: coarse) and (max-width: 480px), (pointer: coarse) and (max-height: 480px)');

const pond = document.getElementById('pond');
const client = document.getElementById('main-client');
const frame = document.getElementById('main-window');
const commands = document.getElementById('session');  // under the window where it is enlarged, at their height

function layout() {
  const enlarged = (standalone.matches || phone.matches) && !document.fullscreenElement;
  document.body.classList.toggle('enlarged', enlarged);
  let zoom = 1;
  let commandsTop = '';
  // First at its own size: a window too big for a smaller view would give it
  // scroll bars, and narrow it.
  client.style.setProperty('--zoom', 1);
  if (enlarged) {
    // What the window draws round its client area, and the commands below
    // it, take their share of the layout viewport first (on a phone,
    // window.innerWidth grows with any content that overflows it). All is
    // measured before the window grows: the page is laid out once more, not
    // twice, before it is drawn.
    const view = document.documentElement;
    const [across, down] = [frame.offsetWidth - CLIENT_WIDTH, frame.offsetHeight - CLIENT_HEIGHT];
    const width = view.clientWidth - frame.offsetLeft - across;
    const height = view.clientHeight - frame.offsetTop - down - commands.offsetHeight - GAP;
    zoom = Math.max(1, Math.floor(Math.min(width / CLIENT_WIDTH, height / CLIENT_HEIGHT)));
    commandsTop = `${frame.offsetTop + down + CLIENT_HEIGHT * zoom + GAP}px`;
  }
  client.style.setProperty('--zoom', zoom);
  // Full screen: the pond fits the screen by itself. The attribute, not the
  // property: the element is not defined yet when this first runs.
  if (document.fullscreenElement) pond.removeAttribute('zoom');
  else pond.setAttribute('zoom', zoom);
  commands.style.top = commandsTop;
}
// The system's share sheet, where the browser has one, has its command: shown
// here, before the first frame, so that the commands never move.
commands.querySelector('[data-command=share]').hidden = !navigator.share;
for (const query of [standalone, phone]) query.addEventListener('change', layout);
addEventListener('resize', layout);
document.addEventListener('fullscreenchange', layout);
layout();

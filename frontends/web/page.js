// The page around one <movra-pond>: the desk, the drawn window and its
// caption, the session's commands, rain, full screen and the window's
// enlargement; when the pond's menu ends Movra, the page says so.
import './movra-pond.js';
import {watchFullScreen} from './full_screen.js';
import {watchEnlargement} from './layout.js';
import {watchRain} from './rain.js';
import {createSessionBar} from './session_bar.js';

// Kept by the service worker, the site starts without the network too. Where
// none can run (a file: address, plain HTTP) the page works all the same.
if ('serviceWorker' in navigator)
  navigator.serviceWorker.register('sw.js').catch((error) => console.warn(`No offline copy: ${error}`));

const pond = document.getElementById('pond');

// Ending stops everything at once; the page only says that Movra has ended.
pond.addEventListener('movra-end', ({detail}) => {
  if (detail.error) {
    const paragraph = document.getElementById('error-text');
    paragraph.textContent = detail.error;
    paragraph.hidden = false;
  }
  for (const id of ['main-window', 'session']) document.getElementById(id).hidden = true;
  document.getElementById('ended').hidden = false;
});

watchEnlargement(pond, createSessionBar(pond).element);
watchFullScreen(document.getElementById('full-screen'), document.querySelector('main'), pond);
watchRain(document.getElementById('rain'), pond);

pond.ready.then(() => {
  // For tests and the curious: how far the pond has run.
  window.movraPage = {
    get ticks() { return pond.ticks; },
    shownColour: (col, row) => pond.shownColour(col, row),
    recording: () => pond.recording(),
  };
});

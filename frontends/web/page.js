// The page around one <movra-pond>: the desk, the drawn window and its
// caption, the session's commands, rain and full screen (layout.js, inline
// in the page, enlarges the window); when the pond's menu ends Movra, the
// page says so.
import './movra-pond.js';
import {watchFullScreen} from './full_screen.js';
import {watchRain} from './rain.js';
import {createSessionBar} from './session_bar.js';
import {watchLanguage} from './page_language.js';

// Kept by the service worker, the site starts without the network too. Where
// none can run (a file: address, plain HTTP) the page works all the same.
if ('serviceWorker' in navigator)
  navigator.serviceWorker.register('sw.js').catch((error) => console.warn(`No offline copy: ${error}`));

const pond = document.getElementById('pond');
watchLanguage(pond);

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

createSessionBar(pond);
watchFullScreen(document.getElementById('full-screen'), document.querySelector('main'), pond);
watchRain(document.getElementById('rain'), pond);

// For tests and the curious, once it runs: the pond, how far it has run
// (ticks), its colours (shownColour) and its recording.
pond.ready.then(() => { window.movraPage = pond; });

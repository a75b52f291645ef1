// The page's language: ?lang=CODE, else the one chosen on the page before
// (remembered), else the browser's; the pond, which the page's <html lang>
// gives it, has the compiled form choose, and the page follows its choice.
import {captionWithKey} from './movra-pond.js';

const KEPT = 'movra-lang';  // the remembered choice, in localStorage
// The commands' texts, in the order of their buttons.
const COMMANDS = ['PageSave', 'PageLink', 'PageShare', 'PageOpen', 'PageGif', 'PageFullScreen', 'PageRain'];

// The page's own texts in the translation.
function translatePage(texts) {
  const bar = document.getElementById('session');
  bar.setAttribute('aria-label', texts.PageCommands);
  bar.querySelectorAll('button').forEach((button, i) => {
    button.replaceChildren(...captionWithKey(texts[COMMANDS[i]]));
    button.accessKey = button.querySelector('u').textContent.toLowerCase();
  });
  document.querySelector('#ended p:last-child').textContent = texts.PageEnded;
}

export function watchLanguage(pond) {
  const root = document.documentElement;
  let chosen = new URLSearchParams(location.search).get('lang');  // '': the browser's; null: not given
  try {
    if (chosen !== null) localStorage.setItem(KEPT, chosen);
    else chosen = localStorage.getItem(KEPT);
  } catch {
    // No storage (a private window's policy): the choice lasts this visit.
  }
  // Without a choice the browser's languages count, not the page's Japanese.
  if (chosen) root.lang = chosen;
  else root.removeAttribute('lang');
  pond.translated.then(({language, texts}) => {
    root.lang = language ? language.replace('_', '-') : 'ja';
    if (texts) translatePage(texts);
  });
  const picker = document.getElementById('language');
  picker.value = chosen ?? '';
  picker.addEventListener('change', () => {
    const address = new URL(location.href);
    address.searchParams.set('lang', picker.value);
    location.replace(address);
  });
}

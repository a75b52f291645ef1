// The popup menu and the panels its commands open, the help and the about
// box, made in the pond's shadow root.
import {TEXTS} from 'movra-texts';
import {drawLogoOn, showHelpIn} from './assets.js';

// The items in the form's order: onChoose(index) is told which was chosen.
const ITEMS = [['help', TEXTS.mnuHelp], ['version', TEXTS.mnuVersion], ['end', TEXTS.mnuEnd]];

// The layout viewport, CSS px: on a phone, window.innerWidth grows with any
// content that overflows it.
const viewWidth = () => document.documentElement.clientWidth;
const viewHeight = () => document.documentElement.clientHeight;

// An element with these attributes and children.
export function make(tag, attributes = {}, ...children) {
  const element = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
  element.append(...children);
  return element;
}

// A caption whose "&" marks its access key, shown underlined.
export function captionWithKey(caption) {
  const [before, after] = caption.split('&');
  return [before, make('u', {}, after[0]), after.slice(1)];
}

// A panel of the desktop's look: a title bar with its close box over the client.
function makePanel(part, caption, client) {
  const close = make('button', {type: 'button', class: 'close', 'aria-label': '閉じる'}, '×');
  return make('div', {id: part, class: 'window dialog', hidden: '', part, role: 'dialog', 'aria-labelledby': `${part}-caption`},
      make('div', {class: 'title-bar'}, make('span', {id: `${part}-caption`}, caption), close), client);
}

// Moves a shown panel back inside the viewport where its place would put it
// past the right or bottom edge, and shrinks one that is wider than it all.
function keepInside(panel, left, top) {
  panel.style.zoom = '';
  Object.assign(panel.style, {left: `${left}px`, top: `${top}px`});
  let rect = panel.getBoundingClientRect();
  const factor = Math.min(1, viewWidth() / rect.width);
  if (factor < 1) {
    panel.style.zoom = String(factor);
    rect = panel.getBoundingClientRect();
  }
  // A zoomed element's offsets are in its own, zoomed, pixels.
  const inside = (at, size, view) => Math.max(0, Math.min(at, view - size));
  panel.style.left = `${inside(left * factor, rect.width, viewWidth()) / factor}px`;
  panel.style.top = `${inside(top * factor, rect.height, viewHeight()) / factor}px`;
}

// root: the shadow root; host: the element, whose box places the panels
// unless its --movra-about-left and the like say where; home: what has the
// focus again once the menu or a panel closes.
export function createMenu({root, host, home, onChoose}) {
  const items = ITEMS.map(([command]) => make('div', {class: 'item', tabindex: -1, role: 'menuitem', 'data-command': command}));
  // An item's caption, its "&" marking its access key.
  const label = (item, caption) => {
    const key = caption.split('&')[1][0];
    item.dataset.key = key.toLowerCase();
    item.setAttribute('aria-keyshortcuts', key);
    item.replaceChildren(...captionWithKey(caption));
  };
  items.forEach((item, i) => label(item, ITEMS[i][1]));
  const menu = make('div', {id: 'menu', class: 'menu', hidden: '', part: 'menu', role: 'menu'},
      items[0], items[1], make('div', {class: 'separator', role: 'separator'}), items[2]);

  const labels = TEXTS.labels.map((text, i) => make('div', {class: 'label', id: `label${i + 1}`}, text));
  const ok = make('button', {type: 'button', class: 'ok', id: 'about-ok'}, TEXTS.command1);
  const logo = make('canvas', {id: 'image1', width: 100, height: 100});  // the logo's own size
  const about = makePanel('about', TEXTS.aboutCaption,
      make('div', {class: 'client about-client'}, logo, ...labels, make('div', {id: 'line1'}), ok));
  const frame = make('iframe', {class: 'help-client', title: TEXTS.helpCaption});
  const help = makePanel('help', TEXTS.helpCaption, frame);
  root.append(menu, about, help);

  // byKeyboard: opened by a key, with its first item selected.
  function open(x, y, byKeyboard) {
    menu.hidden = false;
    const width = menu.offsetWidth, height = menu.offsetHeight;
    menu.style.left = `${Math.max(0, Math.min(x, viewWidth() - width))}px`;
    menu.style.top = `${Math.max(0, Math.min(y, viewHeight() - height))}px`;
    if (byKeyboard) items[0].focus();
  }
  // The focus goes back to the pond if it was there.
  const close = () => {
    menu.hidden = true;
    if (root.activeElement) home.focus();
  };
  // The arrows move the selection round the items; Enter and Space choose it.
  const focused = () => items.indexOf(root.activeElement);  // -1: none
  const chooseFocused = () => focused() >= 0 && choose(items[focused()].dataset.command);
  const KEYS = {
    'Escape': close,
    'ArrowDown': () => items[(focused() + 1) % items.length].focus(),
    'ArrowUp': () => items.at(Math.max(focused(), 0) - 1).focus(),
    'Enter': chooseFocused,
    ' ': chooseFocused,
    'Tab': () => {},
  };

  // The page's presses and keys while the menu is open, until signal aborts.
  // The pond takes them only where the user gave it the focus: a menu that
  // a recording or code opened leaves the page's own focus and keys alone.
  function listen(signal) {
    const focused = () => !menu.hidden && root.activeElement;
    // A press elsewhere closes the menu; the press only closes it, as a popup
    // menu takes the press that dismisses it.
    for (const type of ['mousedown', 'touchstart']) {
      document.addEventListener(type, (event) => {
        if (menu.hidden || event.composedPath().includes(menu)) return;
        if (focused()) {
          event.stopPropagation();
          event.preventDefault();
        }
        close();
      }, {capture: true, passive: false, signal});
    }
    // While it is open the menu takes the keys, as a popup menu does.
    document.addEventListener('keydown', (event) => {
      if (!focused()) return;
      event.stopPropagation();
      const item = items.find((i) => i.dataset.key === event.key.toLowerCase());
      const action = item ? () => choose(item.dataset.command) : KEYS[event.key];
      if (!action) return;
      event.preventDefault();
      action();
    }, {capture: true, signal});
    window.addEventListener('resize', () => {
      for (const [panel, name] of [[about, 'about'], [help, 'help']]) if (!panel.hidden) place(panel, name);
    }, {signal});
  }
  menu.addEventListener('click', (event) => {
    const item = event.target.closest('[data-command]');
    if (item) choose(item.dataset.command);
  });

  function choose(command) {
    close();
    onChoose(ITEMS.findIndex(([name]) => name === command));
  }

  // Where the host's style puts a panel, else at the element's top-left corner.
  function place(panel, name) {
    const style = getComputedStyle(host);
    const rect = host.getBoundingClientRect();
    const at = (side, fallback) => parseFloat(style.getPropertyValue(`--movra-${name}-${side}`)) || fallback;
    panel.hidden = false;
    keepInside(panel, at('left', rect.left), at('top', rect.top));
  }

  let helpDocument;  // the translation's, if any
  function showHelp() {
    showHelpIn(frame, helpDocument);
    place(help, 'help');
    help.querySelector('.close').focus();
  }

  // One about box: asked for again while open, the same box comes forward.
  function showAbout() {
    drawLogoOn(logo);
    place(about, 'about');
    fitLabels();
    ok.focus();
  }

  // One control of the about box where its design puts it: CSS px, and a
  // font of its own where fontPx is not 0 (colour: blue * 65536 + green * 256 + red).
  function placeControl(id, left, top, width, height, fontPx, bold, gothic, colour) {
    const control = root.getElementById(id);
    Object.assign(control.style, {left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px`});
    if (!fontPx) return;
    control.style.font = `${bold ? 'bold ' : ''}${fontPx}px var(--${gothic ? 'gothic' : 'mincho'})`;
    control.style.color = `rgb(${colour & 255}, ${(colour >> 8) & 255}, ${(colour >> 16) & 255})`;
    control.dataset.fontSize = fontPx;
  }

  // The fonts here may run wider than those the labels were sized for: a
  // label's text is made smaller until it fits, rather than cut off.
  let translated = false;
  function fitLabels() {
    if (translated) return growForLabels();
    for (const label of labels) {
      let size = Number(label.dataset.fontSize);
      label.style.fontSize = `${size}px`;
      while (label.scrollWidth > label.clientWidth && size > 6) label.style.fontSize = `${size -= 0.5}px`;
    }
  }
  // A translation's label is never made smaller nor cut: where its text,
  // measured in its font, runs past its box, the box and the panel grow.
  const measure = make('canvas').getContext('2d');
  function growForLabels() {
    let extra = 0;
    for (const label of labels) {
      label.style.fontSize = `${label.dataset.fontSize}px`;
      measure.font = getComputedStyle(label).font;
      const over = Math.ceil(measure.measureText(label.textContent).width) - label.clientWidth;
      if (over > 0) label.style.width = `${label.clientWidth + over}px`;
      extra = Math.max(extra, over);
    }
    if (extra > 0) {
      about.style.width = `${about.offsetWidth + extra}px`;
      place(about, 'about');  // kept inside the screen at its new size
    }
  }

  // The translated texts, in place of the original ones.
  function translate(texts, language) {
    translated = true;
    ['MnuHelp', 'MnuVersion', 'MnuQuit'].forEach((key, i) => label(items[i], texts[key]));
    root.getElementById('about-caption').textContent = texts.AboutCaption;
    ['Label2', 'Label3', 'Label4', 'Label5'].forEach((key, i) => { labels[i + 1].textContent = texts[key]; });
    ok.textContent = texts.Command1;
    root.getElementById('help-caption').textContent = texts.HelpCaption;
    frame.title = texts.HelpCaption;
    helpDocument = texts.help;
    for (const close of root.querySelectorAll('.close')) close.setAttribute('aria-label', texts.PageClose);
    for (const part of [menu, about, help]) part.lang = language;
  }

  const hide = (panel) => {
    panel.hidden = true;
    home.focus();
  };
  ok.addEventListener('click', () => hide(about));
  for (const panel of [about, help]) panel.querySelector('.close').addEventListener('click', () => hide(panel));

  return {
    listen,
    open,
    translate,
    showHelp,
    showAbout,
    place: placeControl,
    // Everything closes at the end.
    hideAll() {
      for (const element of [menu, about, help]) element.hidden = true;
    },
  };
}

// The help document and the about box's picture, carried in the module
// itself: nothing to fetch beside it, so a bundler needs no copy step and a
// page's policy need allow no frame or image address for them.
import HELP from 'movra-help';
import HELP_STYLE from 'movra-help-style';
import LOGO from 'movra-logo';  // the PNG's bytes in base64

// Shows the help document (the original, unless given) in its frame, once. The frame's document inherits
// the page's policy, which may refuse an inline style: its style comes as a
// constructed sheet, which no policy refuses.
export function showHelpIn(frame, document = HELP) {
  if (frame.hasAttribute('srcdoc')) return;
  frame.addEventListener('load', () => {
    const sheet = new frame.contentWindow.CSSStyleSheet();
    sheet.replaceSync(HELP_STYLE);
    frame.contentDocument.adoptedStyleSheets = [sheet];
  }, {once: true});
  frame.srcdoc = document;
}

// Draws the logo on its canvas, once: decoded from bytes, not loaded from an
// address (a data: image is one that strict policies refuse).
export async function drawLogoOn(canvas) {
  if (canvas.dataset.drawn) return;
  canvas.dataset.drawn = 'yes';
  const bytes = Uint8Array.from(atob(LOGO), (char) => char.charCodeAt(0));
  const picture = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
  canvas.getContext('2d').drawImage(picture, 0, 0);
}

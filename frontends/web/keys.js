// The pond's keys, handed to the form, which says where they went.

// In the form's order: the moves, then the drop (8) and the menu (9).
const MOVES = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End', 'PageUp', 'PageDown'];
export const DROP_KEY = 8;

const pondKey = ({key, shiftKey}) => (key === ' ' || key === 'Enter' ? DROP_KEY
  : key === 'ContextMenu' || (key === 'F10' && shiftKey) ? 9 : MOVES.indexOf(key));

// key(code, fast) hands a key to the form.
export function watchKeys(canvas, key) {
  canvas.addEventListener('keydown', (event) => {
    const code = pondKey(event);
    // Alt and the system key's combinations are the browser's: Alt+Left goes back.
    if (code < 0 || event.altKey || event.metaKey) return;
    event.preventDefault();  // no scrolling
    key(code, event.ctrlKey || event.shiftKey);
  });
}

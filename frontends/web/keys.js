// The pond's keys, handed to the form, and a polite status of where they went.

// In the form's order: the moves, then the drop (8) and the menu (9).
const MOVES = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End', 'PageUp', 'PageDown'];
export const DROP_KEY = 8;

const pondKey = ({key, shiftKey}) => (key === ' ' || key === 'Enter' ? DROP_KEY
  : key === 'ContextMenu' || (key === 'F10' && shiftKey) ? 9 : MOVES.indexOf(key));

// key(code, fast) hands a key to the form and returns the cursor's [column, row].
export function watchKeys(canvas, key, status) {
  canvas.addEventListener('keydown', (event) => {
    const code = pondKey(event);
    // Alt and the system key's combinations are the browser's: Alt+Left goes back.
    if (code < 0 || event.altKey || event.metaKey) return;
    event.preventDefault();  // no scrolling
    const [column, row] = key(code, event.ctrlKey || event.shiftKey);
    if (code < 9) status.textContent = `${code === DROP_KEY ? 'drop, ' : ''}column ${column}, row ${row}`;
  });
}

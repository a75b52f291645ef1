// The session on the pond, kept in the page by the form's own recorder in
// the desktop's recording format; and a script played on a fresh pond, its
// presses landing on their ticks as real ones.

// A script refused by the reader; the message is the reader's, "line N: ...".
export class ScriptError extends Error {}

// Calls use(address, size) with text as UTF-8 in the core's memory.
export function withText(core, text, use) {
  const bytes = new TextEncoder().encode(text);
  const address = core._malloc(bytes.length || 1);
  try {
    core.HEAPU8.set(bytes, address);  // the heap as it is after the allocation, which may grow it
    return use(address, bytes.length);
  } finally {
    core._free(address);
  }
}

const SLICE = 4096;  // characters of a script handed to the reader at a time
const PAST_LONGEST_LINE = 4097;  // the reader refuses a line of this many bytes

// The reader's reason for a bad script, freed.
function reason(core, error) {
  const message = core.UTF8ToString(error);
  core._free(error);
  return message;
}

export function createSession(core) {
  return {
    // The script so far, its ticks counted up to now.
    text: () => core.UTF8ToString(core._movra_recording()),

    // Reads a script to play it on a fresh calm pond, the session starting
    // afresh with it, as movra --play --record does: read(budgetMs) reads
    // whole lines for about that long, and returns true once it has played
    // it; a bad script throws a ScriptError, and leaves the pond as it was.
    // Once Movra has ended nothing plays. Another script's reading ends
    // this one's: the reader is one.
    reader(script) {
      let start = 0;
      core._movra_read_start();
      return (budgetMs) => {
        for (const began = performance.now(); start < script.length && performance.now() - began < budgetMs;) {
          // Cut after a line's end; a line too long to read is cut short.
          const next = script.indexOf('\n', start + SLICE);
          const end = Math.min(next < 0 ? script.length : next + 1, start + SLICE + PAST_LONGEST_LINE);
          const error = withText(core, script.slice(start, end), (address, size) => core._movra_read(address, size));
          if (error) throw new ScriptError(reason(core, error));
          start = end;
        }
        if (start < script.length) return false;
        core._movra_play();
        return true;
      };
    },
  };
}

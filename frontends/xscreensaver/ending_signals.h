// SIGTERM and SIGINT, which end a hack silently with status 0: the loop sees
// them on a descriptor and ends as usual, closing its connection; a hack
// still not ended half a second later (waiting on a server that does not
// answer) ends there and then.
#pragma once

namespace movra::xscreensaver {

// Installs the handlers; returns the descriptor that turns readable once
// either signal has come.
int EndOnSignals();

}  // namespace movra::xscreensaver

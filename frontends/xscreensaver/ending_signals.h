// SIGTERM and SIGINT, which end a hack: at once, silently, with status 0,
// whatever the hack is doing, waiting on the X server included.
#pragma once

namespace movra::xscreensaver {

void EndOnSignals();

}  // namespace movra::xscreensaver

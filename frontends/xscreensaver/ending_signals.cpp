#include "frontends/xscreensaver/ending_signals.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>

namespace movra::xscreensaver {
namespace {

// Nothing is left to save: the picture's shared memory goes with the process.
void End(int) { _exit(EXIT_SUCCESS); }

}  // namespace

void EndOnSignals() {
    struct sigaction action = {};
    action.sa_handler = End;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

}  // namespace movra::xscreensaver

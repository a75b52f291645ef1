#include "frontends/xscreensaver/ending_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace movra::xscreensaver {
namespace {

// The pipe's writing end: signal handlers take no context of their own.
int signalled = -1;

// Nothing is left to save: the picture's shared memory goes with the process.
void EndNow(int) { _exit(EXIT_SUCCESS); }

void End(int) {
    const int saved = errno;
    [[maybe_unused]] const ssize_t written = write(signalled, "", 1);
    const itimerval halfASecond{{0, 0}, {0, 500000}};
    setitimer(ITIMER_REAL, &halfASecond, nullptr);
    errno = saved;
}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

int EndOnSignals() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    signalled = ends[1];
    Handle(SIGALRM, EndNow);
    Handle(SIGTERM, End);
    Handle(SIGINT, End);
    return ends[0];
}

}  // namespace movra::xscreensaver

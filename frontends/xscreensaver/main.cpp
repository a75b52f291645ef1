// movra as an xscreensaver hack: the pond raining on the root window, in a
// window named by xscreensaver, or in a window of its own.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/language/language_choice.h"
#include "frontends/xscreensaver/command_line.h"
#include "frontends/xscreensaver/ending_signals.h"
#include "frontends/xscreensaver/hack.h"
#include "po/built_in_catalogues.h"

int main(int argc, char** argv) {
    using namespace movra::xscreensaver;
    const int signalled = EndOnSignals();
    std::string out, err;
    const std::vector<std::string> words(argv + 1, argv + argc);
    const movra::language::Catalogue texts =
        movra::language::CatalogueFromEnvironment(movra::language::LangArgument(words));
    const HackCommandLine commandLine = ReadHackCommandLine(words, std::getenv("XSCREENSAVER_WINDOW"), out, err,
                                                            texts, movra::language::BuiltInNames());
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    if (commandLine.exitStatus) return *commandLine.exitStatus;
    try {
        Hack hack(commandLine, signalled);
        return hack.Run();
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "movra: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

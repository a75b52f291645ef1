// Reaching the window system. Where Qt finds no platform it can open windows
// on, it aborts with advice to reinstall; the program says instead, in one
// line, what it tried and what to do, and ends with status 3.
#pragma once

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "core/cli/option_parser.h"

namespace movra::qt {

// With no display to open a window on, the program ends at once with this status.
inline constexpr int NoDisplayStatus = 3;

// What the command line and the environment ask Qt for.
struct DisplayRequest {
    std::string platform;  // -platform, else QT_QPA_PLATFORM: Qt's own choice when empty
    std::string x11;       // --display, else DISPLAY
    std::string wayland;   // WAYLAND_DISPLAY
};

DisplayRequest RequestedDisplay(const cli::Arguments& arguments);

// Whether there is anything to try at all.
bool AsksForDisplay(const DisplayRequest& request);

// The platform plugins installed here, by the names -platform takes.
std::vector<std::string> InstalledPlatforms();

// The line said when no platform could start: what was tried, and what to do.
std::string NoWindowSystem(const DisplayRequest& request, const std::vector<std::string>& installed);

// The application, or the line and status 3 when Qt can reach no window
// system. Qt's own messages about its platforms are kept back unless
// QT_DEBUG_PLUGINS asks for them.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, const DisplayRequest& request);

}  // namespace movra::qt

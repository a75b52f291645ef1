#include "frontends/qt/command_line.h"

#include <cstdio>

#include "core/cli/exit_status.h"
#include "core/cli/messages.h"
#include "core/cli/movra_command_line.h"
#include "core/cli/standard_options.h"
#include "po/built_in_catalogues.h"

namespace movra::qt {
namespace {

// Qt reads these options of its own when the application starts; they are
// declared only so that they pass instead of counting as unknown. --lang,
// read before them all, is this front end's too.
std::vector<cli::Option> FrontEndOptions(const language::Texts& texts) {
    std::vector<cli::Option> options = {cli::LangOption(texts, language::BuiltInNames())};
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry",
                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "style", "stylesheet", "session"})
        options.push_back({{name}, "value", ""});
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) options.push_back({{name}, "", ""});
    return options;
}

void TellOnStandardError(const std::string& message) { std::fputs(message.c_str(), stderr); }

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err,
                            const language::Texts& texts) {
    std::vector<std::string> words;
    for (qsizetype i = 1; i < arguments.size(); ++i) words.push_back(arguments[i].toStdString());
    std::string output, errors;
    cli::MovraCommandLine decided = cli::ReadMovraCommandLine(words, FrontEndOptions(texts), output, errors, texts);
    out << output;
    err << errors;
    if (decided.exitStatus) return {decided.exitStatus};
    const DisplayRequest display = RequestedDisplay(decided.arguments);
    if (!AsksForDisplay(display)) {
        err << "movra: "
            << texts.Text("MsgNoDisplay", "no display: set DISPLAY or WAYLAND_DISPLAY, or run it in a desktop session")
            << '\n';
        return {NoDisplayStatus};
    }
    CommandLine commandLine;
    commandLine.play = std::move(decided.play);
    commandLine.zoom = decided.zoom;
    commandLine.fullScreen = decided.fullScreen;
    commandLine.rain = decided.rain;
    commandLine.rainSeed = decided.rainSeed;
    commandLine.dropsPerMinute = decided.dropsPerMinute;
    commandLine.display = display;
    // The recording is opened last, so that no other refusal leaves a new
    // empty file behind, and for appending, so that a refusal at start-up
    // still overwrites nothing.
    if (decided.record) {
        std::error_code reason;
        commandLine.record.emplace(*decided.record, TellOnStandardError, reason);
        if (reason) {
            err << cli::CannotWrite("movra", *decided.record, reason, texts);
            return {cli::UsageStatus};
        }
    }
    return commandLine;
}

}  // namespace movra::qt

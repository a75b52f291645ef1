#include "core/cli/movra_command_line.h"

#include "core/cli/drops_per_minute.h"
#include "core/cli/exit_status.h"
#include "core/cli/help_text.h"
#include "core/cli/messages.h"
#include "core/cli/rain_seed.h"
#include "core/cli/script_argument.h"
#include "core/cli/standard_options.h"
#include "core/files/file_system.h"
#include "resources/texts.h"

namespace movra::cli {
namespace {

const char* const Program = "movra";

HelpPage MovraHelp(const language::Texts& texts) {
    return {"movra [options]",
            texts.Text("MovraDescription",
                       "Ripples on a little pond. Press the pond with the left (or middle) button to\n"
                       "drop a ripple source; the right button opens the menu: help, version\n"
                       "information, end.\n"),
            {Translated(HelpOption, texts, "OptHelp"), Translated(VersionOption, texts, "OptVersion"),
             {{"record"}, "FILE",
              texts.Text("OptRecord",
                         "Record the session into FILE as a movra-replay script: every press on the pond and the "
                         "ticks between them.")},
             {{"play"}, "FILE",
              texts.Text("OptPlay",
                         "Play a recording (a movra-replay script): its presses land on their ticks; your own "
                         "presses work alongside.")},
             {{"zoom"}, "N",
              texts.Text("OptZoom",
                         "Show the window N times larger, 1 to 8, for this run (Ctrl with plus, minus or 0, or with "
                         "the mouse wheel, zooms too, and is remembered).")},
             {{"full-screen"}, "",
              texts.Text("OptFullScreen", "Start in full screen (F11 toggles it, Escape leaves it).")},
             {{"rain"}, "", texts.Text("OptRain", "Let drops fall on the pond by themselves, about one a second.")},
             Translated(RainSeedOption, texts, "OptRainSeed"), DropsPerMinuteOption},
            {},
            texts.Text("MovraMore",
                       "More: the manual page movra(6); in Movra's source, docs/using.md and\n"
                       "docs/recording.md.\n")};
}

// "movra recording.txt" most likely meant to play it.
std::string StrayArgument(const std::string& argument, const language::Texts& texts) {
    std::string ignored;
    if (ReadScriptFile(Program, argument, ignored))
        return std::string(Program) + ": Unexpected argument '" + argument +
               "'; to play a recording: movra --play " + argument + '\n';
    return UsageMessage(Program, "Unexpected argument '" + argument + "'.", texts);
}

}  // namespace

MovraCommandLine ReadMovraCommandLine(const std::vector<std::string>& words, const std::vector<Option>& frontEndOptions,
                                      std::string& out, std::string& err, const language::Texts& texts) {
    HelpPage help = MovraHelp(texts);
    std::vector<Option> options = help.options;
    options.insert(options.end(), frontEndOptions.begin(), frontEndOptions.end());
    for (const Option& option : frontEndOptions)
        if (!option.description.empty()) help.options.push_back(option);
    MovraCommandLine commandLine;
    try {
        commandLine.arguments = ParseArguments(options, words);
    } catch (const UsageError& error) {
        err += UsageMessage(Program, error.what(), texts);
        return {UsageStatus};
    }
    const Arguments& arguments = commandLine.arguments;
    if (!arguments.positional.empty()) {
        err += StrayArgument(arguments.positional.front(), texts);
        return {UsageStatus};
    }
    if (arguments.IsSet("help")) {
        out += HelpText(help, texts);
        return {Success};
    }
    if (arguments.IsSet("version")) {
        out += std::string(texts::Caption) + "\nFile version " + texts::FileVersion + '\n';
        return {Success};
    }
    // Recording would empty the very file being played.
    if (arguments.IsSet("play") && arguments.IsSet("record") &&
        files::SameFile(arguments.Value("play"), arguments.Value("record"))) {
        err += std::string(Program) + ": cannot record into " + arguments.Value("record") + ": it is the recording to play\n";
        return {UsageStatus};
    }
    if (arguments.IsSet("play")) {
        commandLine.play = ReadScriptFile(Program, arguments.Value("play"), err);
        if (!commandLine.play) return {UsageStatus};
    }
    if (arguments.IsSet("zoom")) {
        const std::optional<long long> zoom = WholeNumber(arguments.Value("zoom"), 1, 8);
        if (!zoom) {
            err += UsageMessage(Program, "--zoom must be a whole number from 1 to 8.", texts);
            return {UsageStatus};
        }
        commandLine.zoom = int(*zoom);
    }
    if (!ReadRainSeed(arguments, Program, commandLine.rainSeed, err) ||
        !ReadDropsPerMinute(arguments, Program, commandLine.dropsPerMinute, err))
        return {UsageStatus};
    commandLine.fullScreen = arguments.IsSet("full-screen");
    commandLine.rain = arguments.IsSet("rain") || commandLine.rainSeed || commandLine.dropsPerMinute;
    if (arguments.IsSet("record")) commandLine.record = arguments.Value("record");
    return commandLine;
}

}  // namespace movra::cli

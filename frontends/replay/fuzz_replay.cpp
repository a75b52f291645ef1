// libFuzzer target: any bytes as a replay script must be read, and if valid
// run, without a crash, a sanitizer report, or an error other than a
// ScriptError; read whole (the web page) and read as a stream a line at a
// time (movra-replay, --play), they must give the same commands or the same
// bad line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "forms/replay.h"

namespace {

using movra::script::Command;

struct Reading {
    std::vector<Command> commands;
    std::optional<long long> badLine;
};

Reading Whole(std::string_view text) {
    Reading reading;
    try {
        reading.commands = movra::script::ReadScript(text);
    } catch (const movra::script::ScriptError& error) {
        reading.badLine = error.line();
    }
    return reading;
}

Reading Streamed(std::string_view text) {
    Reading reading;
    const movra::script::ScriptFile file(fmemopen(const_cast<char*>(text.data()), text.size(), "r"), std::fclose);
    if (!file) std::abort();
    movra::script::ScriptReader reader(file.get());
    try {
        while (const std::optional<Command> command = reader.Next()) reading.commands.push_back(*command);
    } catch (const movra::script::ScriptError& error) {
        reading.badLine = error.line();
    }
    return reading;
}

// The commands count only where both read to the end: the stream has
// handed out those before a bad line already.
bool Same(const Reading& one, const Reading& other) {
    if (one.badLine || other.badLine) return one.badLine == other.badLine;
    if (one.commands.size() != other.commands.size()) return false;
    for (std::size_t i = 0; i < one.commands.size(); ++i) {
        const Command &a = one.commands[i], &b = other.commands[i];
        if (a.kind != b.kind || a.x != b.x || a.y != b.y || a.button != b.button || a.ticks != b.ticks) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;  // fmemopen takes no empty buffer
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Reading whole = Whole(text);
    if (!Same(whole, Streamed(text))) std::abort();
    if (whole.badLine) return 0;
    long ticks = 0;
    for (const auto& command : whole.commands)
        if (command.kind == Command::Tick) ticks += command.ticks;
    if (ticks > 300) return 0;  // keep each run short
    std::string trace;
    movra::replay::Replay replay;
    // A valid script never raises a run-time error.
    replay.Run(whole.commands, [&](const std::string& lines) { trace += lines; }, true);
    return 0;
}

// The script of presses and ticks that movra-replay runs and movra records:
// its commands, and the readers that check it a line at a time.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace movra::script {

struct Command {
    enum Kind { Press, Tick } kind;
    float x = 0, y = 0;  // twips from the pond's inner top-left corner
    int button = 1;      // button code, 1..7
    long ticks = 1;
};

// A bad line; what() reads "line N: reason".
class ScriptError : public std::runtime_error {
public:
    ScriptError(long long line, const std::string& reason)
        : std::runtime_error("line " + std::to_string(line) + ": " + reason), line_(line), reason_(reason) {}
    long long line() const { return line_; }
    const std::string& reason() const { return reason_; }

private:
    long long line_;  // an endless script passes 2^31 lines in half an hour
    std::string reason_;
};

inline constexpr long MaxTicks = 1'000'000;  // per tick command
// A line longer than this is refused: real lines are under 400 bytes, and an
// endless one (a device, a binary file) must not take the memory.
inline constexpr std::size_t MaxLineBytes = 4096;
// Most commands a script read whole holds, ticks in a row counting as one:
// tens of megabytes, some eleven days of a press a second.
inline constexpr std::size_t MaxLoadedCommands = 1'000'000;

// One line of a script, the line-th, without its '\n': its command, if it
// has one. A bad line throws a ScriptError.
std::optional<Command> ParseLine(std::string_view text, long long line);

// Reads the whole script; the first bad line throws a ScriptError.
std::vector<Command> ReadScript(std::string_view text);

// Reads an open file, such as standard input, a command at a time: each line
// is checked as it comes, so that an endless script runs on in bounded
// memory and a bad line is told at once.
class ScriptReader {
public:
    explicit ScriptReader(std::FILE* file) : file_(file) {}

    // The next command; nothing at the file's end, or at a read error, which
    // ends it after the last whole line and leaves the file's error set. A bad
    // line throws a ScriptError.
    std::optional<Command> Next();
    // The line read last, from 1.
    long long line() const { return number_; }

private:
    // The next line, without its '\n', into line_; false at the end. No more
    // than one byte past the bound is read.
    bool ReadLine();

    std::FILE* file_;
    std::string line_;
    long long number_ = 0;
    bool ended_ = false;
};

// A script file, open for reading.
using ScriptFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
// Opens a script file, named in UTF-8. One that cannot be read throws a
// std::system_error with the system's reason ("cannot read NAME: No such file
// or directory").
ScriptFile OpenScript(const std::string& name);

// Adds command, read from line, to a script held whole: ticks in a row
// gathered into one command (up to MaxTicks); one past MaxLoadedCommands
// throws a ScriptError.
void Gather(std::vector<Command>& commands, const Command& command, long long line);

// Reads a script file, named in UTF-8, whole, its commands gathered so that
// its memory grows only with its presses. One that cannot be read throws as
// OpenScript does; a bad line, or one past MaxLoadedCommands, a ScriptError.
std::vector<Command> LoadScript(const std::string& name);

}  // namespace movra::script

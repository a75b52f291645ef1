#include "core/script/script.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/model/press.h"
#include "core/script/decimal.h"
#include "core/script/shown_word.h"

namespace movra::script {
namespace {

constexpr const char* Blanks = " \t\n\v\f\r";  // what separates words, as for a stream
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF", Utf16LittleMark = "\xFF\xFE", Utf16BigMark = "\xFE\xFF";

bool IsDecimal(const std::string& word) {
    std::size_t i = word[0] == '-' ? 1 : 0, digits = 0, points = 0;
    for (; i < word.size(); ++i) {
        if (word[i] == '.')
            ++points;
        else if (word[i] >= '0' && word[i] <= '9')
            ++digits;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

float Parse(const std::string& word, float) { return ReadFloat(word); }
double Parse(const std::string& word, double) { return ReadDouble(word); }

// Press positions are read straight into single precision, as the press
// handler takes them, so that a recorded position reads back bit for bit
// (the reader rounds correctly). A number too large for the type, or so
// small that it reads as zero, is refused.
template <typename Value>
Value Number(const std::string& word, long long line, const char* what) {
    const bool decimal = IsDecimal(word);
    const Value value = decimal ? Parse(word, Value()) : 0;
    const bool read = decimal && !std::isinf(value) &&
                      (value != 0 || word.find_first_of("123456789") == std::string::npos);
    if (!read) throw ScriptError(line, std::string("not a number for ") + what + ": " + Shown(word));
    return value;
}

long Whole(const std::string& word, long long line, const char* what, long low, long high) {
    const double value = Number<double>(word, line, what);
    if (value != std::floor(value) || value < low || value > high)
        throw ScriptError(line, std::string(what) + " must be a whole number from " +
                                    std::to_string(low) + " to " + std::to_string(high) + ": " + Shown(word));
    return long(value);
}

Command Press(const std::vector<std::string>& words, long long line) {
    if (words.size() < 3 || words.size() > 4)
        throw ScriptError(line, "usage: press X Y [BUTTON]");
    Command command{Command::Press};
    command.x = Number<float>(words[1], line, "X");
    command.y = Number<float>(words[2], line, "Y");
    if (command.x < 0 || command.x >= PondWidthTwips || command.y < 0 || command.y >= PondHeightTwips)
        throw ScriptError(line, "press outside the pond (0 <= X < 1800, 0 <= Y < 1785 twips)");
    if (words.size() == 4) command.button = int(Whole(words[3], line, "BUTTON", 1, 7));
    return command;
}

Command Tick(const std::vector<std::string>& words, long long line) {
    if (words.size() > 2) throw ScriptError(line, "usage: tick [N]");
    Command command{Command::Tick};
    if (words.size() == 2) command.ticks = Whole(words[1], line, "N", 1, MaxTicks);
    return command;
}

}  // namespace

std::optional<Command> ParseLine(std::string_view text, long long line) {
    if (text.size() > MaxLineBytes)
        throw ScriptError(line, "line too long (over " + std::to_string(MaxLineBytes) + " bytes)");
    // As some Windows editors save UTF-8; and as others save UTF-16, which
    // would otherwise be named only as no UTF-8 text.
    if (line == 1 && text.starts_with(Utf8Mark)) text.remove_prefix(Utf8Mark.size());
    if (line == 1 && (text.starts_with(Utf16LittleMark) || text.starts_with(Utf16BigMark)))
        throw ScriptError(line, "UTF-16 text: save the script as UTF-8");
    const std::string_view code = text.substr(0, text.find('#'));
    std::vector<std::string> words;
    for (std::size_t start = code.find_first_not_of(Blanks); start != std::string_view::npos;) {
        const std::size_t end = std::min(code.find_first_of(Blanks, start), code.size());
        words.emplace_back(code.substr(start, end - start));
        start = code.find_first_not_of(Blanks, end);
    }
    if (words.empty()) return std::nullopt;
    if (words[0] == "press") return Press(words, line);
    if (words[0] == "tick") return Tick(words, line);
    throw ScriptError(line, "unknown command " + Shown(words[0]));
}

std::vector<Command> ReadScript(std::string_view text) {
    std::vector<Command> commands;
    long long line = 1;
    for (std::size_t start = 0; start < text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (const std::optional<Command> command = ParseLine(text.substr(start, end - start), line))
            commands.push_back(*command);
        start = end + 1;
    }
    return commands;
}

std::optional<Command> ScriptReader::Next() {
    while (ReadLine())
        if (const std::optional<Command> command = ParseLine(line_, ++number_)) return command;
    return std::nullopt;
}

bool ScriptReader::ReadLine() {
    line_.clear();
    // Not a read past the end: a terminal's Ctrl+D ends its input only once.
    if (ended_) return false;
    for (int byte; (byte = std::getc(file_)) != '\n';) {
        if (byte == EOF) {
            ended_ = true;
            return !line_.empty() && !std::ferror(file_);  // a read error loses the line it cut
        }
        line_ += char(byte);
        if (line_.size() > MaxLineBytes) return true;  // refused unread beyond, however long it goes on
    }
    return true;
}

}  // namespace movra::script

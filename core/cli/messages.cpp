#include "core/cli/messages.h"

namespace movra::cli {
namespace {

// "PROGRAM: cannot VERB PATH: REASON\n"; an empty name, which the system
// would call missing, is named as empty.
std::string Cannot(const std::string& program, const char* verb, const std::string& path,
                   const std::error_code& reason) {
    if (path.empty()) return program + ": cannot " + verb + " '': the file name is empty\n";
    return program + ": cannot " + verb + ' ' + path + ": " + reason.message() + '\n';
}

}  // namespace

std::string UsageMessage(const std::string& program, const std::string& reason) {
    return program + ": " + reason + " Try '" + program + " --help'.\n";
}

std::string CannotRead(const std::string& program, const std::string& path, const std::error_code& reason) {
    return Cannot(program, "read", path, reason);
}

std::string CannotWrite(const std::string& program, const std::string& path, const std::error_code& reason) {
    return Cannot(program, "write", path, reason);
}

std::string OutOfMemory(const std::string& program) { return program + ": out of memory\n"; }

std::string BadScriptLine(const std::string& program, const std::string& source, const script::ScriptError& error) {
    return program + ": " + source + ':' + std::to_string(error.line()) + ": " + error.reason() + '\n';
}

}  // namespace movra::cli

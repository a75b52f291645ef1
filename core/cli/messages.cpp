#include "core/cli/messages.h"

#include "core/language/filled.h"

namespace movra::cli {
namespace {

// "PROGRAM: cannot VERB PATH: REASON\n"; an empty name, which the system
// would call missing, is named as empty.
// pattern: the text with its fields, {path} and {reason}.
std::string Cannot(const std::string& program, const char* pattern, const std::string& path,
                   const std::error_code& reason, const language::Texts& texts) {
    if (path.empty()) {
        const char* empty = texts.Text("MsgEmptyName", "the file name is empty");
        return program + ": " + language::Filled(pattern, {{"path", "''"}, {"reason", empty}}) + '\n';
    }
    return program + ": " + language::Filled(pattern, {{"path", path}, {"reason", reason.message()}}) + '\n';
}

}  // namespace

std::string UsageMessage(const std::string& program, const std::string& reason, const language::Texts& texts) {
    return program + ": " + reason + ' ' +
           language::Filled(texts.Text("MsgTry", "Try '{program} --help'."), {{"program", program}}) + '\n';
}

std::string CannotRead(const std::string& program, const std::string& path, const std::error_code& reason,
                       const language::Texts& texts) {
    return Cannot(program, texts.Text("MsgCannotRead", "cannot read {path}: {reason}"), path, reason, texts);
}

std::string CannotWrite(const std::string& program, const std::string& path, const std::error_code& reason,
                        const language::Texts& texts) {
    return Cannot(program, texts.Text("MsgCannotWrite", "cannot write {path}: {reason}"), path, reason, texts);
}

std::string OutOfMemory(const std::string& program, const language::Texts& texts) {
    return program + ": " + texts.Text("MsgOutOfMemory", "out of memory") + '\n';
}

std::string BadScriptLine(const std::string& program, const std::string& source, const script::ScriptError& error) {
    return program + ": " + source + ':' + std::to_string(error.line()) + ": " + error.reason() + '\n';
}

}  // namespace movra::cli

// Reading a script file by name: apart from the reader, so that a program
// that never opens a file by name (the web page) links no file system.
#include <cerrno>
#include <string>
#include <system_error>

#include "core/files/file_system.h"
#include "core/script/script.h"

namespace movra::script {
namespace {

[[noreturn]] void Fail(const std::string& name, int error) {
    throw std::system_error(error, std::generic_category(), "cannot read " + name);
}

}  // namespace

ScriptFile OpenScript(const std::string& name) {
    // A directory opens on some systems and fails only at the first read;
    // elsewhere it fails to open with a vaguer reason.
    if (files::IsDirectory(name)) Fail(name, EISDIR);
    errno = 0;
    // Text mode, as a stream opened it: on Windows "\r\n" reads as "\n" and Ctrl+Z ends the file.
    ScriptFile file(files::OpenFile(name, "r"), std::fclose);
    if (!file) Fail(name, errno ? errno : EIO);
    return file;
}

void Gather(std::vector<Command>& commands, const Command& command, long long line) {
    Command* const last = commands.empty() ? nullptr : &commands.back();
    const bool more = command.kind == Command::Tick && last && last->kind == Command::Tick;
    if (more && last->ticks + command.ticks <= MaxTicks) {
        last->ticks += command.ticks;
        return;
    }
    if (commands.size() == MaxLoadedCommands)
        throw ScriptError(line, "too long to hold: over " + std::to_string(MaxLoadedCommands) +
                                    " commands, ticks in a row counting as one");
    commands.push_back(command);
}

std::vector<Command> LoadScript(const std::string& name) {
    const ScriptFile file = OpenScript(name);
    ScriptReader reader(file.get());
    std::vector<Command> commands;
    while (const std::optional<Command> command = reader.Next()) Gather(commands, *command, reader.line());
    if (std::ferror(file.get())) Fail(name, EIO);
    return commands;
}

}  // namespace movra::script

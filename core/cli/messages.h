// The programs' one-line messages on the error stream, in the command line's
// conventions: "PROGRAM: what went wrong", with the system's reason where there is one;
// in the language of texts, the English without one.
#pragma once

#include <string>
#include <system_error>

#include "core/language/texts.h"
#include "core/script/script.h"

namespace movra::cli {

// "PROGRAM: REASON Try 'PROGRAM --help'.\n"
std::string UsageMessage(const std::string& program, const std::string& reason,
                         const language::Texts& texts = language::Texts());

// "PROGRAM: cannot read PATH: REASON\n", or "PROGRAM: cannot read '': the file name is empty\n"
std::string CannotRead(const std::string& program, const std::string& path, const std::error_code& reason,
                       const language::Texts& texts = language::Texts());

// "PROGRAM: cannot write PATH: REASON\n", an empty PATH as for reading
std::string CannotWrite(const std::string& program, const std::string& path, const std::error_code& reason,
                        const language::Texts& texts = language::Texts());

// "PROGRAM: out of memory\n": told in one line instead of an abort.
std::string OutOfMemory(const std::string& program, const language::Texts& texts = language::Texts());

// "PROGRAM: SOURCE:N: REASON\n", the form editors and terminals link to the line.
std::string BadScriptLine(const std::string& program, const std::string& source, const script::ScriptError& error);

}  // namespace movra::cli

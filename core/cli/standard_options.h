// The options every program has, in one wording.
#pragma once

#include "core/cli/option_parser.h"
#include "core/language/filled.h"
#include "core/language/texts.h"

namespace movra::cli {

inline const Option HelpOption{{"h", "help"}, "", "Show this help and end."};
inline const Option VersionOption{{"v", "version"}, "", "Show the version and end."};

// option with its description in the language of texts, the text named key.
inline Option Translated(Option option, const language::Texts& texts, const char* key) {
    option.description = texts.Text(key, option.description.c_str());
    return option;
}

// --lang CODE; codes: the program's languages, listed in its description.
inline Option LangOption(const language::Texts& texts, const std::string& codes) {
    const char* description = "Show the texts in language CODE: {codes} (without it: the system's language).";
    return {{"lang"}, "CODE", language::Filled(texts.Text("OptLang", description), {{"codes", codes}})};
}

}  // namespace movra::cli

// The help page of a command: usage line, description, options and arguments
// in two columns, wrapped to a terminal's 79 columns, and where to read more.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/cli/option_parser.h"
#include "core/language/texts.h"

namespace movra::cli {

struct HelpPage {
    std::string usage;        // after "Usage: ", e.g. "movra-replay [options] [SCRIPT]"
    std::string description;  // printed as it is, lines ended by '\n'
    std::vector<Option> options;
    std::vector<std::pair<std::string, std::string>> arguments;  // name, description
    std::string more = {};  // where to read more, printed last as it is; none by default
};

// Its headings in the language of texts; the page comes in it already.
std::string HelpText(const HelpPage& page, const language::Texts& texts = language::Texts());

}  // namespace movra::cli

// The catalogue a Windows program's user reads: the .mo files of the
// languages ship beside the program, so that the program itself stays small.
#pragma once

#include <string>

#include "core/language/catalogue.h"

namespace movra::win32 {

// The languages shipped, for --help: "de, en, ...".
std::string CatalogueNames();

// langArgument (--lang's value, "" when not given) first, then the user's
// preferred UI languages; the original texts where none has a catalogue, or
// its file beside the program is missing or no catalogue.
language::Catalogue UserCatalogue(const std::string& langArgument);

}  // namespace movra::win32

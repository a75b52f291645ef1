// The catalogue the user reads, as the platform ships catalogues: built into
// the Linux programs, in files beside the Windows ones.
#pragma once

#include <string>

#include "core/language/catalogue.h"

namespace movra::replay {

// The languages, for --help: "de, en, ...".
std::string CatalogueNames();

// langArgument (--lang's value, "" when not given) first, then the system's
// preferences.
language::Catalogue UserCatalogue(const std::string& langArgument);

}  // namespace movra::replay

// The catalogues built into a program, and the one its user reads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/language/catalogue.h"

namespace movra::language {

struct BuiltInCatalogue {
    const char* name;        // the PO file's name: "de", "pt_BR"
    std::string_view bytes;  // as msgfmt compiled it
};

// In the PO files' order, by name.
const std::vector<BuiltInCatalogue>& BuiltInCatalogues();

// The names, for --help: "de, en, ...".
std::string BuiltInNames();

// The catalogue of the first preference that has one, or none (the original
// texts).
Catalogue BuiltInCatalogueFor(const std::vector<std::string>& preferences);

// A Linux program's: langArgument (--lang's value, "" when not given) first,
// then the environment as gettext reads it.
Catalogue CatalogueFromEnvironment(const std::string& langArgument);

}  // namespace movra::language

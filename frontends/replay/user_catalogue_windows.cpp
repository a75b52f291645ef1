#include "frontends/replay/user_catalogue.h"

#include "frontends/win32/user_language.h"

namespace movra::replay {

std::string CatalogueNames() { return win32::CatalogueNames(); }

language::Catalogue UserCatalogue(const std::string& langArgument) { return win32::UserCatalogue(langArgument); }

}  // namespace movra::replay

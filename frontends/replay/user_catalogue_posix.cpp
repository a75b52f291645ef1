#include "frontends/replay/user_catalogue.h"

#include "po/built_in_catalogues.h"

namespace movra::replay {

std::string CatalogueNames() { return language::BuiltInNames(); }

language::Catalogue UserCatalogue(const std::string& langArgument) {
    return language::CatalogueFromEnvironment(langArgument);
}

}  // namespace movra::replay

#include "po/built_in_catalogues.h"

#include <cstdlib>

#include "core/language/language_choice.h"

namespace movra::language {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string BuiltInNames() {
    std::string names;
    for (const BuiltInCatalogue& catalogue : BuiltInCatalogues())
        names += (names.empty() ? "" : ", ") + std::string(catalogue.name);
    return names;
}

Catalogue BuiltInCatalogueFor(const std::vector<std::string>& preferences) {
    std::vector<std::string> names;
    for (const BuiltInCatalogue& catalogue : BuiltInCatalogues()) names.push_back(catalogue.name);
    const std::string chosen = ChooseLanguage(preferences, names);
    for (const BuiltInCatalogue& catalogue : BuiltInCatalogues())
        if (catalogue.name == chosen) return Catalogue::FromMo(chosen, catalogue.bytes).value_or(Catalogue());
    return {};
}

Catalogue CatalogueFromEnvironment(const std::string& langArgument) {
    std::vector<std::string> preferences;
    if (!langArgument.empty()) preferences.push_back(langArgument);
    for (const std::string& preference :
         PosixPreferences(Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")))
        preferences.push_back(preference);
    return BuiltInCatalogueFor(preferences);
}

}  // namespace movra::language

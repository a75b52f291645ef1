#include "frontends/win32/user_language.h"

#include <windows.h>

#include <vector>

#include "core/language/language_choice.h"
#include "frontends/win32/text.h"

namespace movra::win32 {
namespace {

std::vector<std::string> Names() {
    std::vector<std::string> names;
    const std::string list = CatalogueNames();
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(", ", start), list.size());
        names.push_back(list.substr(start, end - start));
        start = end + 2;
    }
    return names;
}

// "fr-FR", "en-US"..., best first.
std::vector<std::string> PreferredUiLanguages() {
    ULONG count = 0, size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) return {};
    std::wstring list(size, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, list.data(), &size)) return {};
    std::vector<std::string> languages;
    for (const wchar_t* name = list.c_str(); *name; name += lstrlenW(name) + 1) languages.push_back(Utf8(name));
    return languages;
}

// name.mo in the program's folder, whole; "" when it cannot be read.
std::string CatalogueFile(const std::string& name) {
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()))) == path.size())
        path.resize(path.size() * 2);
    path.resize(length);
    path.resize(path.find_last_of(L'\\') + 1);  // npos + 1: no folder, the current one
    path += Wide(name) + L".mo";
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes;
    LARGE_INTEGER size{};
    DWORD read = 0;
    // A catalogue is some kilobytes; anything near 4 GB is none.
    if (GetFileSizeEx(file, &size) && size.QuadPart < (1 << 24)) {
        bytes.resize(std::size_t(size.QuadPart));
        if (!ReadFile(file, bytes.data(), DWORD(bytes.size()), &read, nullptr) || read != bytes.size()) bytes.clear();
    }
    CloseHandle(file);
    return bytes;
}

}  // namespace

std::string CatalogueNames() { return MOVRA_CATALOGUES; }

language::Catalogue UserCatalogue(const std::string& langArgument) {
    std::vector<std::string> preferences = PreferredUiLanguages();
    if (!langArgument.empty()) preferences.insert(preferences.begin(), langArgument);
    const std::string chosen = language::ChooseLanguage(preferences, Names());
    if (chosen.empty()) return {};
    return language::Catalogue::FromMo(chosen, CatalogueFile(chosen)).value_or(language::Catalogue());
}

}  // namespace movra::win32

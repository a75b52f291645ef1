// A language's texts, each by its name, as msgfmt compiles them from the PO
// file: the one reader of them, whichever way a front end comes by the bytes
// (built into the program, a file beside it, a download).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/language/filled.h"
#include "core/language/texts.h"

namespace movra::language {

class Catalogue : public Texts {
public:
    // No language: every text the original.
    Catalogue() = default;

    // A compiled catalogue (GNU MO, either byte order) named by the PO file's
    // name ("de", "pt_BR"); nothing when the bytes are not one. A text's name
    // is its msgctxt.
    static std::optional<Catalogue> FromMo(std::string name, std::string_view bytes);

    // The catalogue's name; "" for the original texts.
    const std::string& Name() const { return name_; }
    // The design's own language: none chosen, or Japanese. Its windows keep
    // the design's fonts and sizes.
    bool Original() const { return name_.empty() || name_ == "ja"; }
    // A file's version in this language, its name before the extension
    // marked with the catalogue's ("Movra.hlp" in German is "Movra.de.hlp");
    // the file itself in the design's language.
    std::string Localized(const std::string& path) const;
    // The text named key, or original when the catalogue has none.
    const char* Text(const char* key, const char* original) const override;
    std::size_t Size() const { return texts_.size(); }
    const std::map<std::string, std::string, std::less<>>& Texts() const { return texts_; }

private:
    std::string name_;
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace movra::language

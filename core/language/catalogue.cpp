#include "core/language/catalogue.h"

#include <cstdint>

namespace movra::language {
namespace {

constexpr std::uint32_t Magic = 0x950412de;
constexpr char ContextEnd = '\x04';  // between msgctxt and msgid in a compiled key

class MoReader {
public:
    explicit MoReader(std::string_view bytes) : bytes_(bytes) {}

    bool Start() {
        if (bytes_.size() < 28) return false;
        if (Word(0, false) == Magic)
            swapped_ = false;
        else if (Word(0, true) == Magic)
            swapped_ = true;
        else
            return false;
        return true;
    }
    std::uint32_t Word(std::size_t at) const { return Word(at, swapped_); }
    // The string the table at offset describes as its index'th entry.
    std::optional<std::string_view> String(std::uint32_t table, std::uint32_t index) const {
        const std::uint64_t entry = std::uint64_t(table) + std::uint64_t(index) * 8;
        if (entry + 8 > bytes_.size()) return std::nullopt;
        const std::uint64_t length = Word(entry), offset = Word(entry + 4);
        if (offset + length > bytes_.size()) return std::nullopt;
        return bytes_.substr(offset, length);
    }

private:
    std::uint32_t Word(std::size_t at, bool swapped) const {
        if (at + 4 > bytes_.size()) return 0;
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t byte = static_cast<unsigned char>(bytes_[at + (swapped ? i : 3 - i)]);
            word = word << 8 | byte;
        }
        return word;
    }

    std::string_view bytes_;
    bool swapped_ = false;
};

}  // namespace

std::optional<Catalogue> Catalogue::FromMo(std::string name, std::string_view bytes) {
    MoReader reader(bytes);
    if (!reader.Start()) return std::nullopt;
    const std::uint32_t count = reader.Word(8), originals = reader.Word(12), translations = reader.Word(16);
    Catalogue catalogue;
    catalogue.name_ = std::move(name);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::optional<std::string_view> key = reader.String(originals, i), text = reader.String(translations, i);
        if (!key || !text) return std::nullopt;
        // The header (empty msgid) and texts without a name are not looked up.
        const std::size_t end = key->find(ContextEnd);
        if (end == std::string_view::npos) continue;
        catalogue.texts_.emplace(key->substr(0, end), *text);
    }
    return catalogue;
}

const char* Catalogue::Text(const char* key, const char* original) const {
    const auto found = texts_.find(std::string_view(key));
    return found == texts_.end() ? original : found->second.c_str();
}

std::string Catalogue::Localized(const std::string& path) const {
    if (Original()) return path;
    const std::size_t dot = path.rfind('.'), slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + '.' + name_;
    return path.substr(0, dot) + '.' + name_ + path.substr(dot);
}

}  // namespace movra::language

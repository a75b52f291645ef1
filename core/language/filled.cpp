#include "core/language/filled.h"

namespace movra::language {

std::string Filled(std::string_view text, std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        bool replaced = false;
        for (const auto& [field, value] : fields) {
            if (rest.size() > field.size() + 1 && rest[0] == '{' && rest.substr(1).starts_with(field) &&
                rest[field.size() + 1] == '}') {
                out += value;
                at += field.size() + 2;
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[at++];
    }
    return out;
}

}  // namespace movra::language

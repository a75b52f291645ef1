#include "core/script/shown_word.h"

#include <cstddef>

namespace movra::script {
namespace {

constexpr int QuotedChars = 20;

// The bytes of the UTF-8 character that lead starts; 0 if it starts none
// that text holds.
std::size_t CharLength(unsigned char lead) {
    if (lead == 0) return 0;  // NUL: no text holds it, UTF-16 is full of it
    if (lead < 0x80) return 1;
    if (lead < 0xC2) return 0;  // the rest of a character, or ASCII in an overlong form
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return lead < 0xF5 ? 4 : 0;
}

// Valid UTF-8 without NUL bytes: no overlong forms, surrogates or code
// points past U+10FFFF.
bool IsUtf8Text(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = text[i];
        const std::size_t length = CharLength(lead);
        if (length == 0 || text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        // Where the second byte's range rules out overlong forms, surrogates and U+110000 on.
        const unsigned char second = length > 1 ? text[i + 1] : 0x80;
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90) ||
            (lead == 0xF4 && second >= 0x90))
            return false;
        i += length;
    }
    return true;
}

}  // namespace

std::string Shown(std::string_view word) {
    if (!IsUtf8Text(word)) return "(not UTF-8 text)";
    std::string shown = "'";
    int chars = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const unsigned char byte = word[i];
        if ((byte & 0xC0) == 0x80) {  // the rest of a character
            shown += char(byte);
            continue;
        }
        if (chars++ == QuotedChars) return shown + "...'";  // a 10 MB word is not echoed whole
        const bool c1 = byte == 0xC2 && i + 1 < word.size() &&
                        static_cast<unsigned char>(word[i + 1]) < 0xA0;  // U+0080 to U+009F
        if (byte < 0x20 || byte == 0x7F || c1) {
            shown += '?';
            i += c1;
        } else {
            shown += char(byte);
        }
    }
    return shown + "'";
}

}  // namespace movra::script

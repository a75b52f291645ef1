// Script text as UTF-8: what the reader checks, and how its messages show a
// bad word.
#pragma once

#include <string>
#include <string_view>

namespace movra::script {

// Valid UTF-8 without NUL bytes: no overlong forms, surrogates or code
// points past U+10FFFF.
bool IsUtf8Text(std::string_view text);

// A bad word (UTF-8 text) as a one-line message shows it: quoted, its first
// 20 characters only, and control characters as '?', so that no terminal
// acts on them.
std::string Quoted(std::string_view word);

}  // namespace movra::script

// A bad word of a script as a one-line message shows it.
#pragma once

#include <string>
#include <string_view>

namespace movra::script {

// Quoted, its first 20 characters only, and control characters as '?', so
// that no terminal acts on them; a word that is no UTF-8 text (UTF-16, a
// binary file) as "(not UTF-8 text)".
std::string Shown(std::string_view word);

}  // namespace movra::script

// Texts with fields: "{column}", "{maker}", filled in by the program.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace movra::language {

// text with each "{field}" of fields replaced by its value; other braces kept.
std::string Filled(std::string_view text, std::initializer_list<std::pair<std::string_view, std::string_view>> fields);

}  // namespace movra::language

// Where a program's texts come from: the original ones, or a language's
// catalogue. Code that shows a text asks for it by name, with the original
// to fall back on; a program that never chooses a language links no catalogue.
#pragma once

namespace movra::language {

class Texts {
public:
    virtual ~Texts() = default;
    // The text named key; original where there is no other.
    virtual const char* Text(const char* /*key*/, const char* original) const { return original; }
};

}  // namespace movra::language

// Application-wide settings made once, before any window exists.
#pragma once

#include "core/language/catalogue.h"

namespace movra::qt {

// Names the program, sets its icon, and maps the Windows font names the
// windows ask for to the Japanese faces installed here.
void SetUpApplication();

// Chinese in the faces with its simplified glyphs (those the package
// recommends, then the one most systems have), which the interface font may
// lack and a fallback might draw in Japanese forms.
void UseFontsFor(const language::Catalogue& texts);

}  // namespace movra::qt

// The screen saver's settings box (movra.scr /c): the rain's drops a minute
// and the pond's size, stored when confirmed.
#pragma once

#include <windows.h>

#include "core/language/catalogue.h"

namespace movra::win32 {

// Modal over owner (the Screen Saver Settings dialog, or nothing).
// In the language of texts, each label as wide as its text needs and the box
// wider where they need it.
void ShowSaverSettings(HWND owner, const language::Catalogue& texts);

}  // namespace movra::win32

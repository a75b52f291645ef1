// The screen saver's settings box (movra.scr /c): the rain's drops a minute
// and the pond's size, stored when confirmed.
#pragma once

#include <windows.h>

namespace movra::win32 {

// Modal over owner (the Screen Saver Settings dialog, or nothing).
void ShowSaverSettings(HWND owner);

}  // namespace movra::win32

// The screen saver's settings, kept beside the window's zoom in the registry
// (HKEY_CURRENT_USER\Software\Movra, the DWORDs "SaverDropsPerMinute" and
// "SaverZoom").
#pragma once

#include "forms/rain.h"

namespace movra::win32 {

struct SaverSettings {
    int dropsPerMinute = forms::DefaultDropsPerMinute;
    int zoom = 0;  // the pond's factor, 1 to 8, or 0: as large as fits
};

// What was stored; a value missing or out of range is the default's.
SaverSettings StoredSaverSettings();
void StoreSaverSettings(const SaverSettings& settings);

}  // namespace movra::win32

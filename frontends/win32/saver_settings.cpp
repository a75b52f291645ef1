#include "frontends/win32/saver_settings.h"

#include <windows.h>

#include "core/cli/drops_per_minute.h"
#include "forms/zoom.h"

namespace movra::win32 {
namespace {

constexpr wchar_t Key[] = L"Software\\Movra";

int Stored(const wchar_t* name, int least, int most, int fallback) {
    DWORD value = 0, size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, Key, name, RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
        return fallback;
    return value >= DWORD(least) && value <= DWORD(most) ? int(value) : fallback;
}

void Store(const wchar_t* name, int number) {
    const DWORD value = DWORD(number);
    RegSetKeyValueW(HKEY_CURRENT_USER, Key, name, REG_DWORD, &value, sizeof value);
}

}  // namespace

SaverSettings StoredSaverSettings() {
    const SaverSettings defaults;
    return {Stored(L"SaverDropsPerMinute", 1, cli::MostDropsPerMinute, defaults.dropsPerMinute),
            Stored(L"SaverZoom", 0, forms::MaxZoom, defaults.zoom)};
}

void StoreSaverSettings(const SaverSettings& settings) {
    Store(L"SaverDropsPerMinute", settings.dropsPerMinute);
    Store(L"SaverZoom", settings.zoom);
}

}  // namespace movra::win32

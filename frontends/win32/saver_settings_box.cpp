#include "frontends/win32/saver_settings_box.h"

#include <string>

#include "core/cli/drops_per_minute.h"
#include "forms/zoom.h"
#include "frontends/win32/resources.h"
#include "frontends/win32/saver_settings.h"
#include "frontends/win32/text.h"
#include "resources/texts.h"

namespace movra::win32 {
namespace {

void Load(HWND box) {
    const SaverSettings settings = StoredSaverSettings();
    SetDlgItemInt(box, DropsId, UINT(settings.dropsPerMinute), FALSE);
    // Item N is the factor N; item 0 is as large as fits.
    HWND zoom = GetDlgItem(box, ZoomId);
    SendMessageW(zoom, CB_ADDSTRING, 0, LPARAM(Wide(texts::SaverFit).c_str()));
    for (int factor = forms::MinZoom; factor <= forms::MaxZoom; ++factor)
        SendMessageW(zoom, CB_ADDSTRING, 0, LPARAM(Wide(std::to_string(factor) + texts::SaverTimes).c_str()));
    SendMessageW(zoom, CB_SETCURSEL, WPARAM(settings.zoom), 0);
}

// False, having said why, when the drops are no number in range.
bool Save(HWND box) {
    BOOL number = FALSE;
    const UINT drops = GetDlgItemInt(box, DropsId, &number, FALSE);
    if (!number || drops < 1 || drops > UINT(cli::MostDropsPerMinute)) {
        MessageBoxW(box, Wide(texts::SaverBadDrops).c_str(), Wide(texts::SaverSettings).c_str(), MB_OK | MB_ICONWARNING);
        SetFocus(GetDlgItem(box, DropsId));
        return false;
    }
    StoreSaverSettings({int(drops), int(SendDlgItemMessageW(box, ZoomId, CB_GETCURSEL, 0, 0))});
    return true;
}

INT_PTR CALLBACK Handle(HWND box, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        Load(box);
        return TRUE;  // the focus on the first field, its number selected
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK && Save(box)) EndDialog(box, IDOK);
        if (LOWORD(wParam) == IDCANCEL) EndDialog(box, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

void ShowSaverSettings(HWND owner) {
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(SettingsBoxId), owner, Handle, 0);
}

}  // namespace movra::win32

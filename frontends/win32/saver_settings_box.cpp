#include "frontends/win32/saver_settings_box.h"

#include <algorithm>
#include <string>

#include "core/cli/drops_per_minute.h"
#include "core/language/filled.h"
#include "forms/zoom.h"
#include "frontends/win32/fonts.h"
#include "frontends/win32/resources.h"
#include "frontends/win32/saver_settings.h"
#include "frontends/win32/text.h"
#include "resources/texts.h"

namespace movra::win32 {
namespace {

const language::Catalogue& Words(HWND box) {
    return *reinterpret_cast<const language::Catalogue*>(GetWindowLongPtrW(box, DWLP_USER));
}

std::wstring TextOf(HWND control) {
    std::wstring text(std::size_t(GetWindowTextLengthW(control)), L'\0');
    GetWindowTextW(control, text.data(), int(text.size()) + 1);
    return text;
}

RECT PlaceOf(HWND box, HWND control) {
    RECT at;
    GetWindowRect(control, &at);
    MapWindowPoints(HWND_DESKTOP, box, reinterpret_cast<POINT*>(&at), 2);
    return at;
}

// Pixels that control's text needs beyond its width, extra besides the text.
int Shortfall(HWND box, HWND control, const std::wstring& text, int extra = 0) {
    const RECT at = PlaceOf(box, control);
    const int width = TextWidth(HFONT(SendMessageW(box, WM_GETFONT, 0, 0)), text) + extra;
    return std::max(0, width - int(at.right - at.left));
}

void Resize(HWND box, HWND control, int right, int wider) {
    const RECT at = PlaceOf(box, control);
    SetWindowPos(control, nullptr, at.left + right, at.top, at.right - at.left + wider, at.bottom - at.top,
                 SWP_NOZORDER);
}

// The design's texts fit its frames; a translation's are measured. The labels
// on the left push the fields to the right; the fields' column widens for
// the range and the zoom's longest item; the buttons keep to the right edge.
void Fit(HWND box) {
    HWND drops = GetDlgItem(box, DropsLabelId), zoom = GetDlgItem(box, ZoomLabelId);
    HWND range = GetDlgItem(box, RangeLabelId), combo = GetDlgItem(box, ZoomId);
    const int shift = std::max(Shortfall(box, drops, TextOf(drops)), Shortfall(box, zoom, TextOf(zoom)));
    Resize(box, drops, 0, shift);
    Resize(box, zoom, 0, shift);
    const int rangeWider = Shortfall(box, range, TextOf(range));
    std::wstring fit(256, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, 0, LPARAM(fit.data()));
    fit.resize(fit.find(L'\0'));
    const int arrow = GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE) + 4;  // and the text's margins
    const int comboWider = Shortfall(box, combo, fit, arrow);
    Resize(box, GetDlgItem(box, DropsId), shift, 0);
    Resize(box, range, shift, rangeWider);
    Resize(box, combo, shift, comboWider);
    const int grow = shift + std::max(rangeWider, comboWider);
    Resize(box, GetDlgItem(box, IDOK), grow, 0);
    Resize(box, GetDlgItem(box, IDCANCEL), grow, 0);
    RECT window;
    GetWindowRect(box, &window);
    SetWindowPos(box, nullptr, window.left - grow / 2, window.top, window.right - window.left + grow,
                 window.bottom - window.top, SWP_NOZORDER);
}

void Translate(HWND box, const language::Catalogue& words) {
    const auto put = [box, &words](int id, const char* key) {
        HWND control = id ? GetDlgItem(box, id) : box;
        SetWindowTextW(control, Wide(words.Text(key, Utf8(TextOf(control)).c_str())).c_str());
    };
    put(0, "SaverSettings");
    put(DropsLabelId, "SaverDrops");
    put(ZoomLabelId, "SaverZoom");
    put(IDCANCEL, "SaverCancel");
    const std::string range = language::Filled(
        words.Text("SaverDropsRange", Utf8(TextOf(GetDlgItem(box, RangeLabelId))).c_str()),
        {{"max", std::to_string(cli::MostDropsPerMinute)}, {"usual", std::to_string(SaverSettings().dropsPerMinute)}});
    SetDlgItemTextW(box, RangeLabelId, Wide(range).c_str());
}

void Load(HWND box) {
    const language::Catalogue& words = Words(box);
    if (!words.Original()) Translate(box, words);
    const SaverSettings settings = StoredSaverSettings();
    SetDlgItemInt(box, DropsId, UINT(settings.dropsPerMinute), FALSE);
    // Item N is the factor N; item 0 is as large as fits.
    HWND zoom = GetDlgItem(box, ZoomId);
    SendMessageW(zoom, CB_ADDSTRING, 0, LPARAM(Wide(words.Text("SaverFit", texts::SaverFit)).c_str()));
    const std::string times = words.Text("SaverTimes", texts::SaverTimes);
    for (int factor = forms::MinZoom; factor <= forms::MaxZoom; ++factor)
        SendMessageW(zoom, CB_ADDSTRING, 0, LPARAM(Wide(std::to_string(factor) + times).c_str()));
    SendMessageW(zoom, CB_SETCURSEL, WPARAM(settings.zoom), 0);
    if (!words.Original()) Fit(box);
}

// False, having said why, when the drops are no number in range.
bool Save(HWND box) {
    BOOL number = FALSE;
    const UINT drops = GetDlgItemInt(box, DropsId, &number, FALSE);
    if (!number || drops < 1 || drops > UINT(cli::MostDropsPerMinute)) {
        const language::Catalogue& words = Words(box);
        const std::string bad = language::Filled(words.Text("SaverBadDrops", texts::SaverBadDrops),
                                                 {{"max", std::to_string(cli::MostDropsPerMinute)}});
        MessageBoxW(box, Wide(bad).c_str(), Wide(words.Text("SaverSettings", texts::SaverSettings)).c_str(),
                    MB_OK | MB_ICONWARNING);
        SetFocus(GetDlgItem(box, DropsId));
        return false;
    }
    StoreSaverSettings({int(drops), int(SendDlgItemMessageW(box, ZoomId, CB_GETCURSEL, 0, 0))});
    return true;
}

INT_PTR CALLBACK Handle(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(box, DWLP_USER, lParam);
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

void ShowSaverSettings(HWND owner, const language::Catalogue& texts) {
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(SettingsBoxId), owner, Handle,
                    reinterpret_cast<LPARAM>(&texts));
}

}  // namespace movra::win32

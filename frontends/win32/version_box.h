// FrmVersion: the about box, a window built from the design in forms/frm_version.h.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "forms/controls.h"
#include "forms/frm_version.h"
#include "frontends/win32/win32_runtime.h"

namespace movra::win32 {

// Modeless, owned by the runtime's hidden window: no icon and no taskbar
// button. Command1, Enter or Space on it, or the close box unloads it; Esc
// does nothing. One box at a time: once closed it is gone, and the next one
// loads afresh.
class VersionBox : public forms::AboutBox {
public:
    // In the language of texts.
    VersionBox(Win32Runtime& runtime, forms::FrmVersionTexts texts) : runtime_(runtime), texts_(std::move(texts)) {}
    ~VersionBox() override;
    VersionBox(const VersionBox&) = delete;
    VersionBox& operator=(const VersionBox&) = delete;

    // Loads the box if it is not, and brings it forward.
    void ShowVersion() override;
    // Lets the box have the keys it handles as a dialog would.
    bool TakesDialogKey(MSG& message) { return hwnd_ && IsDialogMessageW(hwnd_, &message); }

    LRESULT Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void Load();
    HWND NewControl(const wchar_t* windowClass, const forms::DesignedControl& control, const std::string& text,
                    DWORD style, int id = 0);
    HFONT NewControlFont(const forms::Font& font) const;
    // A translation's labels widened to their texts, the button to its own,
    // and the box by as much as they need.
    void FitTexts(const std::vector<HWND>& labels);
    void Paint(HDC dc) const;
    void Unloaded();

    Win32Runtime& runtime_;
    const forms::FrmVersionTexts texts_;
    HWND hwnd_ = nullptr;
    int grown_ = 0;  // pixels wider than the design, for a translation
    int dpi_ = 96;
    HWND Command1 = nullptr;
    HBITMAP logo_ = nullptr;  // Image1's picture
    HBRUSH background_ = nullptr;
    std::vector<HFONT> fonts_;  // the controls'
};

}  // namespace movra::win32

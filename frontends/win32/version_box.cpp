#include "frontends/win32/version_box.h"

#include <algorithm>
#include <utility>

#include "forms/frm_version.h"
#include "frontends/win32/dpi.h"
#include "frontends/win32/fonts.h"
#include "frontends/win32/resources.h"
#include "frontends/win32/text.h"
#include "frontends/win32/window_class.h"

namespace movra::win32 {
namespace {

const forms::FrmVersionDesign& Design = forms::FrmVersion;

// A fixed dialog border with a close box and no icon.
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD ExStyle = WS_EX_DLGMODALFRAME;
constexpr int Command1Id = 100;  // neither IDOK nor IDCANCEL: Esc finds no button

RECT Pixels(const forms::TwipsRect& at, int dpi) { return TwipsRect(at.left, at.top, at.width, at.height, dpi); }

}  // namespace

VersionBox::~VersionBox() {
    if (hwnd_) DestroyWindow(hwnd_);
}

void VersionBox::ShowVersion() {
    if (!hwnd_) Load();
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    SetForegroundWindow(hwnd_);
    SetFocus(Command1);
}

void VersionBox::Load() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterWindowClass(L"MovraFrmVersion", Route<VersionBox>, nullptr, nullptr);
    background_ = CreateSolidBrush(Design.background);
    hwnd_ = CreateWindowExW(ExStyle, L"MovraFrmVersion", Wide(texts_.caption).c_str(), Style, CW_USEDEFAULT,
                            CW_USEDEFAULT, 0, 0, runtime_.Owner(), nullptr, instance, this);
    runtime_.Opened(hwnd_);
    dpi_ = int(GetDpiForWindow(hwnd_));
    RECT frame{0, 0, TwipsToPixels(Design.width, dpi_), TwipsToPixels(Design.height, dpi_)};
    AdjustWindowRectExForDpi(&frame, Style, FALSE, ExStyle, UINT(dpi_));
    SetWindowPos(hwnd_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // One line each, as the design sets them: a text a little too wide for
    // its frame is cut at the right rather than wrapped out of sight.
    constexpr DWORD LabelStyle = SS_LEFTNOWORDWRAP | SS_NOPREFIX;
    const std::vector<HWND> labels = {NewControl(L"STATIC", Design.Label1, Design.Label1.text, LabelStyle),
                                      NewControl(L"STATIC", Design.Label2, texts_.Label2, LabelStyle),
                                      NewControl(L"STATIC", Design.Label3, texts_.Label3, LabelStyle),
                                      NewControl(L"STATIC", Design.Label4, texts_.Label4, LabelStyle),
                                      NewControl(L"STATIC", Design.Label5, texts_.Label5, LabelStyle)};
    Command1 = NewControl(L"BUTTON", Design.Command1, texts_.Command1, BS_PUSHBUTTON | WS_TABSTOP, Command1Id);
    // The design's texts fit its frames; a translation's are measured.
    if (!texts_.designFonts) FitTexts(labels);
    logo_ = HBITMAP(LoadImageW(instance, MAKEINTRESOURCEW(LogoId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

HFONT VersionBox::NewControlFont(const forms::Font& font) const {
    return texts_.designFonts ? NewFont(font, dpi_) : NewInterfaceFont(font, dpi_);
}

HWND VersionBox::NewControl(const wchar_t* windowClass, const forms::DesignedControl& control,
                            const std::string& utf8, DWORD style, int id) {
    const std::wstring text = Wide(utf8);
    RECT at = Pixels(control.at, dpi_);
    HFONT font = NewControlFont(*control.font.face ? control.font : Design.font);
    if (&control == &Design.Label1) font = FitWidth(font, text, at.right - at.left);  // the title fits its frame
    fonts_.push_back(font);
    // Labels' frames shorter than a line of their font (the contact lines')
    // grow downwards, into the gap below.
    const bool label = id == 0;
    if (label) at.bottom = std::max(at.bottom, at.top + LineHeight(font));
    HWND window = CreateWindowExW(0, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, at.left, at.top,
                                  at.right - at.left, at.bottom - at.top, hwnd_, reinterpret_cast<HMENU>(INT_PTR(id)),
                                  GetModuleHandleW(nullptr), nullptr);
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(control.colour));  // for WM_CTLCOLORSTATIC
    return window;
}

void VersionBox::FitTexts(const std::vector<HWND>& labels) {
    const auto place = [this](HWND control) {
        RECT at;
        GetWindowRect(control, &at);
        MapWindowPoints(HWND_DESKTOP, hwnd_, reinterpret_cast<POINT*>(&at), 2);
        return at;
    };
    const auto text = [](HWND control) {
        std::wstring text(std::size_t(GetWindowTextLengthW(control)), L'\0');
        GetWindowTextW(control, text.data(), int(text.size()) + 1);
        return text;
    };
    const auto font = [](HWND control) { return HFONT(SendMessageW(control, WM_GETFONT, 0, 0)); };
    RECT client;
    GetClientRect(hwnd_, &client);
    const int margin = TwipsToPixels(Design.width - Design.Label5.at.left - Design.Label5.at.width, dpi_);
    int right = client.right - margin;
    for (HWND label : labels) {
        const RECT at = place(label);
        const int width = std::max(int(at.right - at.left), TextWidth(font(label), text(label)) + 1);
        SetWindowPos(label, nullptr, 0, 0, width, at.bottom - at.top, SWP_NOMOVE | SWP_NOZORDER);
        right = std::max(right, int(at.left) + width);
    }
    // The button grows to the left, keeping its right edge.
    RECT button = place(Command1);
    const int needed = TextWidth(font(Command1), text(Command1)) + 2 * LineHeight(font(Command1));
    if (needed > button.right - button.left) button.left = button.right - needed;
    grown_ = right + margin - client.right;
    if (grown_ < 0) grown_ = 0;
    SetWindowPos(Command1, nullptr, button.left + grown_, button.top, button.right - button.left,
                 button.bottom - button.top, SWP_NOZORDER);
    RECT window;
    GetWindowRect(hwnd_, &window);
    SetWindowPos(hwnd_, nullptr, 0, 0, window.right - window.left + grown_, window.bottom - window.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void VersionBox::Paint(HDC dc) const {
    // Image1: the logo stretched into its frame, inside a thin single border.
    const RECT image = Pixels(Design.Image1.at, dpi_);
    FrameRect(dc, &image, HBRUSH(GetStockObject(BLACK_BRUSH)));
    BITMAP size;
    GetObjectW(logo_, sizeof size, &size);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, logo_);
    SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, image.left + 1, image.top + 1, image.right - image.left - 2, image.bottom - image.top - 2, source,
               0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
    // Line1: a rule so many pixels wide across from its left, top.
    RECT line = Pixels(Design.Line1.at, dpi_);
    line.bottom = line.top + Design.Line1WidthPixels;
    line.right += grown_;
    FillRect(dc, &line, HBRUSH(GetStockObject(BLACK_BRUSH)));
}

void VersionBox::Unloaded() {
    runtime_.Closed(hwnd_);
    for (HFONT font : std::exchange(fonts_, {})) DeleteObject(font);
    DeleteObject(logo_);
    DeleteObject(background_);
    hwnd_ = Command1 = nullptr;
    grown_ = 0;
}

LRESULT VersionBox::Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(HDC(wParam), &client, background_);
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        Paint(BeginPaint(hwnd, &paint));
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_CTLCOLORSTATIC:
        SetTextColor(HDC(wParam), COLORREF(GetWindowLongPtrW(HWND(lParam), GWLP_USERDATA)));
        SetBkColor(HDC(wParam), Design.background);
        return reinterpret_cast<LRESULT>(background_);
    case WM_CTLCOLORBTN:
        return reinterpret_cast<LRESULT>(background_);
    case WM_ACTIVATE:
        // Back to the front, the button has the focus again.
        if (LOWORD(wParam) != WA_INACTIVE) SetFocus(Command1);
        return 0;
    case WM_COMMAND:
        // Command1_Click unloads the box. Enter on the focused button comes
        // as IDOK, as the box has no default button; Esc comes as IDCANCEL
        // and does nothing.
        if (LOWORD(wParam) == Command1Id || LOWORD(wParam) == IDOK) DestroyWindow(hwnd);
        return 0;
    case WM_NCDESTROY:
        Unloaded();
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace movra::win32

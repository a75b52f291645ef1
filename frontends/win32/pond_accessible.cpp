#include "frontends/win32/pond_accessible.h"

#include "core/model/press.h"

namespace movra::win32 {
namespace {

HRESULT Text(const std::wstring& text, BSTR* out) {
    *out = SysAllocString(text.c_str());
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT Number(long value, VARIANT* out) {
    out->vt = VT_I4;
    out->lVal = value;
    return S_OK;
}

}  // namespace

void PondAccessible::Say(std::wstring text, const forms::TwipsRect& square) {
    cell_ = std::move(text);
    square_ = square;
    // A new id each time; a long lasts a million texts a day for five years.
    ++cellId_;
    if (pond_) NotifyWinEvent(EVENT_OBJECT_FOCUS, pond_, OBJID_CLIENT, cellId_);
}

PondAccessible::Part PondAccessible::PartOf(const VARIANT& child) const {
    if (child.vt != VT_I4) return Part::None;
    if (child.lVal == CHILDID_SELF) return Part::Pond;
    return child.lVal == cellId_ && !cell_.empty() ? Part::Cell : Part::None;
}

RECT PondAccessible::CellPlace() const {
    // The inner area is the pond's picture, enlarged alike both ways.
    RECT area;
    GetClientRect(pond_, &area);
    const auto pixels = [&area](int twips) { return int(float(twips) * float(area.right) / PondWidthTwips); };
    RECT square{pixels(square_.left), pixels(square_.top), pixels(square_.left + square_.width),
                pixels(square_.top + square_.height)};
    MapWindowPoints(pond_, HWND_DESKTOP, reinterpret_cast<POINT*>(&square), 2);
    return square;
}

HRESULT PondAccessible::QueryInterface(REFIID id, void** object) {
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG PondAccessible::Release() {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return ULONG(left);
}

HRESULT PondAccessible::GetTypeInfoCount(UINT* count) {
    *count = 0;
    return S_OK;
}

HRESULT PondAccessible::get_accParent(IDispatch** parent) {
    *parent = nullptr;
    if (!pond_) return RPC_E_DISCONNECTED;
    // The window's frame, as the system's own objects have it.
    return AccessibleObjectFromWindow(pond_, DWORD(OBJID_WINDOW), __uuidof(IDispatch),
                                      reinterpret_cast<void**>(parent));
}

HRESULT PondAccessible::get_accChildCount(long* count) {
    *count = cell_.empty() ? 0 : 1;
    return S_OK;
}

HRESULT PondAccessible::get_accChild(VARIANT child, IDispatch** object) {
    *object = nullptr;
    return PartOf(child) == Part::Cell ? S_FALSE : E_INVALIDARG;  // the cell: an element, not an object
}

HRESULT PondAccessible::get_accName(VARIANT child, BSTR* name) {
    *name = nullptr;
    switch (PartOf(child)) {
    case Part::Pond: return Text(name_, name);
    case Part::Cell: return Text(cell_, name);
    case Part::None: break;
    }
    return E_INVALIDARG;
}

HRESULT PondAccessible::get_accDescription(VARIANT child, BSTR* description) {
    *description = nullptr;
    switch (PartOf(child)) {
    case Part::Pond: return Text(description_, description);
    case Part::Cell: return S_FALSE;
    case Part::None: break;
    }
    return E_INVALIDARG;
}

HRESULT PondAccessible::get_accRole(VARIANT child, VARIANT* role) {
    role->vt = VT_EMPTY;
    switch (PartOf(child)) {
    case Part::Pond: return Number(ROLE_SYSTEM_TABLE, role);
    case Part::Cell: return Number(ROLE_SYSTEM_CELL, role);
    case Part::None: break;
    }
    return E_INVALIDARG;
}

HRESULT PondAccessible::get_accState(VARIANT child, VARIANT* state) {
    state->vt = VT_EMPTY;
    // The focus is the cell's while there is one.
    switch (PartOf(child)) {
    case Part::Pond:
        return Number(STATE_SYSTEM_FOCUSABLE | (Focused() && cell_.empty() ? STATE_SYSTEM_FOCUSED : 0), state);
    case Part::Cell: return Number(STATE_SYSTEM_FOCUSABLE | (Focused() ? STATE_SYSTEM_FOCUSED : 0), state);
    case Part::None: break;
    }
    return E_INVALIDARG;
}

HRESULT PondAccessible::get_accFocus(VARIANT* child) {
    child->vt = VT_EMPTY;
    if (!Focused()) return S_FALSE;
    return Number(cell_.empty() ? CHILDID_SELF : cellId_, child);
}

HRESULT PondAccessible::get_accSelection(VARIANT* children) {
    children->vt = VT_EMPTY;
    return S_FALSE;
}

HRESULT PondAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
    const Part part = PartOf(child);
    if (part == Part::None) return E_INVALIDARG;
    if (!pond_) return RPC_E_DISCONNECTED;
    // In screen pixels: the pond's inner area, or the cell's square on it.
    RECT area;
    GetClientRect(pond_, &area);
    MapWindowPoints(pond_, HWND_DESKTOP, reinterpret_cast<POINT*>(&area), 2);
    if (part == Part::Cell) area = CellPlace();
    *left = area.left;
    *top = area.top;
    *width = area.right - area.left;
    *height = area.bottom - area.top;
    return S_OK;
}

HRESULT PondAccessible::accHitTest(long x, long y, VARIANT* child) {
    child->vt = VT_EMPTY;
    if (!pond_) return RPC_E_DISCONNECTED;
    POINT at{x, y};
    ScreenToClient(pond_, &at);
    RECT area;
    GetClientRect(pond_, &area);
    return PtInRect(&area, at) ? Number(CHILDID_SELF, child) : S_FALSE;
}

}  // namespace movra::win32

// The pond's window as a screen reader sees it through Active Accessibility:
// a table named and described by its keys, whose one child, once something
// is said, is the keyboard's cursor's cell, named by the last text said and
// placed where the cursor is drawn.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>

#include "forms/controls.h"

namespace movra::win32 {

class PondAccessible final : public IAccessible {
public:
    // Counted once for the caller, who releases it.
    PondAccessible(HWND pond, std::wstring name, std::wstring description)
        : pond_(pond), name_(std::move(name)), description_(std::move(description)) {}

    // A cell named text, at square on the pond, takes the focus from the
    // pond or the cell before. Always a new child: a screen reader told that
    // the focus moved to the object it is on already stays silent, and one
    // told that a name changed may not say the new one.
    void Say(std::wstring text, const forms::TwipsRect& square);
    // The pond lost the focus: no cell until the next text.
    void Forget() { cell_.clear(); }
    // The window is gone: what needs it answers that it is.
    void Disconnect() { pond_ = nullptr; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch: no type information; screen readers call IAccessible itself.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
    // IAccessible: what the pond and its cell are.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    // What it has not: no value, help, shortcut, action or navigation of its own.
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR*) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR*) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR*, VARIANT, long*) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR*) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR*) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE accNavigate(long, VARIANT, VARIANT*) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return DISP_E_MEMBERNOTFOUND; }

private:
    enum class Part { Pond, Cell, None };
    // Which part a child's id names: CHILDID_SELF the pond, cellId_ the cell while there is one.
    Part PartOf(const VARIANT& child) const;
    // The cell's square in screen pixels, as the pond is placed and zoomed now.
    RECT CellPlace() const;
    bool Focused() const { return pond_ && GetFocus() == pond_; }

    LONG references_ = 1;
    HWND pond_;
    std::wstring name_, description_;
    std::wstring cell_;  // empty: no cell
    forms::TwipsRect square_{};
    long cellId_ = 0;  // the latest cell's child id, from 1
};

}  // namespace movra::win32

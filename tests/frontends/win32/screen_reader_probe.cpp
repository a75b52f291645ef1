// Reads Movra's window as a screen reader would, from outside the program,
// through Active Accessibility: the pond's object (its role, name,
// description, state and children), then, until a line comes on standard
// input, each focus and name change event of the pond with its part's child
// id, role, name and place on the screen, a line each. Roles are numbers
// (ROLE_SYSTEM_...): their texts are the system's language's.
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const wchar_t* text) {
    if (!text) return "(none)";
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.resize(std::size_t(size - 1));
    return out;
}

// "role ROLE 'NAME'" of a part of an object.
std::string Part(IAccessible* object, VARIANT child) {
    VARIANT role{};
    BSTR name = nullptr;
    object->get_accRole(child, &role);
    object->get_accName(child, &name);
    std::string part = "role " + std::to_string(role.vt == VT_I4 ? role.lVal : -1) + " '" + Utf8(name) + "'";
    SysFreeString(name);
    return part;
}

// "at LEFT,TOP WIDTHxHEIGHT" in screen pixels, where a magnifier would look.
std::string Place(IAccessible* object, VARIANT child) {
    long left = 0, top = 0, width = 0, height = 0;
    if (object->accLocation(&left, &top, &width, &height, child) != S_OK) return "nowhere";
    return "at " + std::to_string(left) + "," + std::to_string(top) + " " + std::to_string(width) + "x" +
           std::to_string(height);
}

HWND pond;

void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (window != pond) return;
    IAccessible* accessible = nullptr;
    VARIANT part{};
    if (AccessibleObjectFromEvent(window, DWORD(object), DWORD(child), &accessible, &part) != S_OK) {
        std::printf("event %lx: no object\n", event);
    } else {
        std::printf("%s child %ld %s %s\n", event == EVENT_OBJECT_FOCUS ? "focus" : "name", child,
                    Part(accessible, part).c_str(), Place(accessible, part).c_str());
        accessible->Release();
    }
    std::fflush(stdout);
}

}  // namespace

int wmain() {
    CoInitialize(nullptr);
    HWND window = nullptr;
    for (int tries = 0; tries < 100 && !window; ++tries, Sleep(100)) window = FindWindowW(L"MovraFrmMovra", nullptr);
    pond = FindWindowExW(window, nullptr, L"MovraPictureBox", nullptr);
    IAccessible* accessible = nullptr;
    if (!pond) return 1;
    const HRESULT found = AccessibleObjectFromWindow(pond, DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                                     reinterpret_cast<void**>(&accessible));
    if (found != S_OK) {
        std::printf("no object: %lx\n", found);
        return 1;
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR description = nullptr;
    VARIANT state{};
    long children = -1;
    accessible->get_accDescription(self, &description);
    accessible->get_accState(self, &state);
    accessible->get_accChildCount(&children);
    std::printf("pond %s, '%s', state %lx, %ld children\n", Part(accessible, self).c_str(), Utf8(description).c_str(),
                state.lVal, children);
    SysFreeString(description);
    accessible->Release();

    DWORD process = 0;
    GetWindowThreadProcessId(pond, &process);
    SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_NAMECHANGE, nullptr, Heard, process, 0, WINEVENT_OUTOFCONTEXT);
    std::puts("listening");
    std::fflush(stdout);
    HANDLE line = CreateThread(
        nullptr, 0, [](void*) -> DWORD { return DWORD(std::getchar()); }, nullptr, 0, nullptr);
    while (MsgWaitForMultipleObjects(1, &line, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    return 0;
}

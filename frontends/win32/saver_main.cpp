// Movra as a Windows screen saver (movra.scr): rain on the pond, full screen
// (/s), in the settings' preview (/p HWND), and its settings box (/c).
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "frontends/win32/console.h"
#include "frontends/win32/saver_settings.h"
#include "frontends/win32/saver_settings_box.h"
#include "frontends/win32/saver_window.h"
#include "frontends/win32/text.h"
#include "frontends/win32/user_language.h"
#include "core/language/language_choice.h"
#include "frontends/win32/win32_runtime.h"
#include "resources/texts.h"

namespace {

// What Windows asks for: "/s", "/p 1234" or "/p:1234", "/c" or "/c:1234";
// nothing at all means the settings, as a double click on the file asks.
struct Mode {
    char letter;
    HWND window;
};

Mode ReadMode(std::vector<std::string> words) {
    // --lang CODE, for the settings box, before what Windows asks for.
    if (!words.empty() && words[0].starts_with("--lang"))
        words.erase(words.begin(), words.begin() + std::min<std::size_t>(words.size(), words[0] == "--lang" ? 2 : 1));
    Mode mode{'c', nullptr};
    if (words.empty() || words[0].size() < 2 || (words[0][0] != '/' && words[0][0] != '-')) return mode;
    mode.letter = char(std::tolower(static_cast<unsigned char>(words[0][1])));
    const std::string number = words[0].size() > 2 && words[0][2] == ':' ? words[0].substr(3)
                               : words.size() > 1                        ? words[1]
                                                                         : "";
    mode.window = reinterpret_cast<HWND>(std::strtoull(number.c_str(), nullptr, 10));
    return mode;
}

int Run(movra::win32::Win32Runtime& runtime, HWND preview) {
    movra::win32::SaverWindow window(runtime, preview, movra::win32::StoredSaverSettings());
    window.Start();
    std::optional<POINT> first;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!preview && movra::win32::EndsSaver(message, first)) runtime.End(EXIT_SUCCESS);
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return int(message.wParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const std::vector<std::string> words = movra::win32::CommandLineWords();
    const Mode mode = ReadMode(words);
    movra::win32::Win32Runtime runtime;
    switch (mode.letter) {
    case 's': return Run(runtime, nullptr);
    case 'p': return IsWindow(mode.window) ? Run(runtime, mode.window) : EXIT_FAILURE;
    }
    movra::win32::ShowSaverSettings(mode.window,
                                    movra::win32::UserCatalogue(movra::language::LangArgument(words)));
    return EXIT_SUCCESS;
}

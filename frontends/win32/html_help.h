// The help viewer: the program's help document in the HTML Help viewer.
#pragma once

#include <windows.h>

#include <string>

#include "core/language/catalogue.h"
#include "forms/controls.h"

namespace movra::win32 {

// The form asks for the design's help file, AppDir + "Movra.hlp"; what ships
// beside the program is its compiled HTML Help, Movra.chm, which this opens in
// its place, in the language of texts: Movra.fr.chm in French. A missing file
// is the viewer's to report.
class HtmlHelp : public forms::HelpViewer {
public:
    HtmlHelp(HWND owner, const language::Catalogue& texts) : owner_(owner), texts_(texts) {}
    void OpenHelp(const std::string& path) override;

private:
    HWND owner_;
    const language::Catalogue& texts_;
};

}  // namespace movra::win32

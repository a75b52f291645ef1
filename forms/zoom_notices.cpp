#include "forms/zoom_notices.h"

#include "forms/zoom.h"

namespace movra::forms {

int ZoomNotices::StartFactor(int asked, int kept, const Fits& fits) {
    int factor = asked ? asked : kept;
    while (factor > MinZoom && !fits(factor)) --factor;
    if (asked && factor < asked)
        tell_("movra: --zoom " + std::to_string(asked) + " does not fit the screen; the window opens at " +
              std::to_string(factor) + "x\n");
    return factor;
}

void ZoomNotices::Stepped(bool kept, const std::string& where) {
    if (kept || toldNotKept_) return;
    toldNotKept_ = true;
    tell_("movra: cannot keep the zoom: " + where + " cannot be written; it holds for this run only\n");
}

}  // namespace movra::forms

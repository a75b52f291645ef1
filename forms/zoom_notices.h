// What a desktop window decides and says about its zoom, alike on every
// toolkit: the factor it opens at, and a zoom step whose setting cannot be kept.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace movra::forms {

class ZoomNotices {
public:
    // How the toolkit shows a line (ending in '\n') to the user.
    using Teller = std::function<void(const std::string& message)>;
    // Whether the window at a factor fits its screen.
    using Fits = std::function<bool(int factor)>;

    explicit ZoomNotices(Teller tell) : tell_(std::move(tell)) {}

    // The factor to open at: asked (--zoom; 0 for none), else the one kept
    // from the last run, lowered to the largest that fits. A --zoom lowered
    // is told; the kept one simply opens as large as fits, as it would after
    // a change of screens at every start.
    int StartFactor(int asked, int kept, const Fits& fits);

    // After a step the user took: kept, whether its setting was stored in
    // where (a file, a registry key). The first one not kept is told.
    void Stepped(bool kept, const std::string& where);

private:
    Teller tell_;
    bool toldNotKept_ = false;
};

}  // namespace movra::forms

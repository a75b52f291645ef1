// The pond's picture as the X server takes it: in memory shared with the
// server (MIT-SHM) where it offers that, else sent down the connection.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstdint>
#include <vector>

#include "core/render/image_surface.h"

namespace movra::xscreensaver {

class XPicture {
public:
    // width by height device pixels of 0xAARRGGBB words. Throws a
    // std::runtime_error when the display keeps no 32-bit pixels.
    XPicture(Display* display, Visual* visual, int depth, int width, int height);
    ~XPicture();
    XPicture(const XPicture&) = delete;
    XPicture& operator=(const XPicture&) = delete;

    std::uint32_t* pixels() { return reinterpret_cast<std::uint32_t*>(image_->data); }

    // Puts the part rect of the picture at (x, y) in the drawable. Shared,
    // it waits until the server has read it, so that the next paint cannot
    // change what the server is still reading: one round trip, where the
    // picture sent down the connection would take many writes.
    void Put(Drawable drawable, GC gc, const ImageSurface::Rect& rect, int x, int y);

private:
    bool Share(Visual* visual, int depth, int width, int height);

    Display* display_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
    bool shared_ = false;
    std::vector<std::uint32_t> own_;  // the pixels when not shared
};

}  // namespace movra::xscreensaver

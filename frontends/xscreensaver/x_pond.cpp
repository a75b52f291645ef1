#include "frontends/xscreensaver/x_pond.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace movra::xscreensaver {
namespace {

// The picture's pixels are ImageSurface's 0xAARRGGBB words, which only a
// true-colour visual of eight bits a primary in these places takes as they are.
bool TakesImagePixels(const Visual* visual, int depth) {
    return visual->c_class == TrueColor && visual->red_mask == 0xff0000 && visual->green_mask == 0xff00 &&
           visual->blue_mask == 0xff && (depth == 24 || depth == 32);
}

XWindowAttributes Attributes(Display* display, Window window) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    if (!TakesImagePixels(attributes.visual, attributes.depth))
        throw std::runtime_error("the window's visual is not 24-bit true colour");
    return attributes;
}

constexpr int ShortMax = 32767;  // the protocol's coordinates are 16-bit

}  // namespace

forms::Placement PondPlacement(int width, int height, int zoom) {
    forms::Placement at = forms::Centred(width, height, zoom > 0 ? std::min(zoom, LargestFactor) : LargestFactor);
    at.left = std::min(at.left, ShortMax - PondWidthPixels * at.factor);
    at.top = std::min(at.top, ShortMax - PondHeightPixels * at.factor);
    return at;
}

XPond::XPond(Display* display, Window window, int zoom) : display_(display), window_(window), zoom_(zoom) {
    const XWindowAttributes attributes = Attributes(display, window);
    visual_ = attributes.visual;
    depth_ = attributes.depth;
    gc_ = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, gc_, ToPixel(0));  // black, opaque where the pixels have alpha
    Fit(attributes.width, attributes.height);
}

XPond::~XPond() {
    surface_.reset();
    picture_.reset();
    XFreeGC(display_, gc_);
}

bool XPond::Fit(int width, int height) {
    if (width == width_ && height == height_) return false;
    width_ = width;
    height_ = height;
    const int factor = placement_.factor;
    placement_ = PondPlacement(width, height, zoom_);
    if (placement_.factor != factor) MakePicture();
    return true;
}

void XPond::MakePicture() {
    const int factor = placement_.factor;
    surface_.reset();
    picture_.reset();  // the old one goes before the new one takes its memory
    picture_ = std::make_unique<XPicture>(display_, visual_, depth_, PondWidthPixels * factor,
                                          PondHeightPixels * factor);
    surface_ = std::make_unique<ImageSurface>(PondWidthPixels, PondHeightPixels, factor, DefaultControlColour,
                                              picture_->pixels());
}

void XPond::Show() {
    const int left = placement_.left, top = placement_.top;
    const int right = left + surface_->width(), bottom = top + surface_->height();
    std::vector<XRectangle> around;
    const auto add = [&](int x, int y, int w, int h) {
        if (w > 0 && h > 0) around.push_back({short(x), short(y), (unsigned short)(w), (unsigned short)(h)});
    };
    add(0, 0, width_, top);
    add(0, bottom, width_, height_ - bottom);
    add(0, top, left, bottom - top);
    add(right, top, width_ - right, bottom - top);
    if (!around.empty()) XFillRectangles(display_, window_, gc_, around.data(), int(around.size()));
    Put({0, 0, surface_->width(), surface_->height()});
}

void XPond::FillBox(float x1, float y1, float x2, float y2, Colour colour) { surface_->FillBox(x1, y1, x2, y2, colour); }

void XPond::Refresh() {
    const ImageSurface::Rect painted = surface_->TakePainted();
    if (!painted.empty()) Put(painted);
}

void XPond::Put(const ImageSurface::Rect& rect) {
    picture_->Put(window_, gc_, rect, placement_.left + rect.left, placement_.top + rect.top);
}

}  // namespace movra::xscreensaver

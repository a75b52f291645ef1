#include "frontends/xscreensaver/x_picture.h"

#include <X11/Xutil.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <bit>
#include <stdexcept>

namespace movra::xscreensaver {
namespace {

// Set by the error handler while the server attaches the segment: a server
// on another machine, or in another IPC namespace, refuses it. Xlib's error
// handlers take no context of their own.
bool attachRefused = false;

int NoteRefusal(Display*, XErrorEvent*) {
    attachRefused = true;
    return 0;
}

// The ending signals wait while a segment exists that nothing would remove.
class EndingSignalsHeld {
public:
    EndingSignalsHeld() {
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGTERM);
        sigaddset(&signals, SIGINT);
        sigprocmask(SIG_BLOCK, &signals, &before_);
    }
    ~EndingSignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

private:
    sigset_t before_;
};

// The words are in this machine's order; Xlib swaps them for a server of the other.
void InNativeOrder(XImage* image) { image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst; }

}  // namespace

XPicture::XPicture(Display* display, Visual* visual, int depth, int width, int height) : display_(display) {
    if (Share(visual, depth, width, height)) return;
    own_.resize(std::size_t(width) * std::size_t(height));
    image_ = XCreateImage(display, visual, unsigned(depth), ZPixmap, 0, reinterpret_cast<char*>(own_.data()),
                          unsigned(width), unsigned(height), 32, 0);
    if (!image_ || image_->bits_per_pixel != 32) throw std::runtime_error("the display keeps no 32-bit pixels");
    InNativeOrder(image_);
}

bool XPicture::Share(Visual* visual, int depth, int width, int height) {
    if (!XShmQueryExtension(display_)) return false;
    image_ = XShmCreateImage(display_, visual, unsigned(depth), ZPixmap, nullptr, &segment_, unsigned(width),
                             unsigned(height));
    if (!image_) return false;
    // The surface paints rows of exactly its width.
    if (image_->bits_per_pixel != 32 || image_->bytes_per_line != 4 * width) {
        XDestroyImage(image_);
        image_ = nullptr;
        return false;
    }
    InNativeOrder(image_);
    {
        const EndingSignalsHeld held;
        segment_.shmid = shmget(IPC_PRIVATE, std::size_t(image_->bytes_per_line) * std::size_t(height), IPC_CREAT | 0600);
        segment_.shmaddr = segment_.shmid < 0 ? reinterpret_cast<char*>(-1)
                                              : static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        // Marked for removal at once, Linux still lets the server attach it:
        // it goes with the last process that has it, however this one ends.
        if (segment_.shmid >= 0) shmctl(segment_.shmid, IPC_RMID, nullptr);
    }
    bool attached = segment_.shmaddr != reinterpret_cast<char*>(-1);
    if (attached) {
        image_->data = segment_.shmaddr;
        segment_.readOnly = True;
        XSync(display_, False);
        attachRefused = false;
        const auto previous = XSetErrorHandler(NoteRefusal);
        XShmAttach(display_, &segment_);
        XSync(display_, False);
        XSetErrorHandler(previous);
        attached = !attachRefused;
        if (!attached) shmdt(segment_.shmaddr);
    }
    if (!attached) {
        image_->data = nullptr;
        XDestroyImage(image_);
        image_ = nullptr;
        return false;
    }
    shared_ = true;
    return true;
}

XPicture::~XPicture() {
    if (shared_) XShmDetach(display_, &segment_);
    image_->data = nullptr;  // the segment's or own_, not Xlib's to free
    XDestroyImage(image_);
    if (shared_) shmdt(segment_.shmaddr);
}

void XPicture::Put(Drawable drawable, GC gc, const ImageSurface::Rect& rect, int x, int y) {
    const unsigned width = unsigned(rect.right - rect.left), height = unsigned(rect.bottom - rect.top);
    if (!shared_) {
        XPutImage(display_, drawable, gc, image_, rect.left, rect.top, x, y, width, height);
        return;
    }
    XShmPutImage(display_, drawable, gc, image_, rect.left, rect.top, x, y, width, height, False);
    XSync(display_, False);
}

}  // namespace movra::xscreensaver

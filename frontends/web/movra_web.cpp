// The C interface the page calls: its events, handed to the one program, and
// the session's recording, playing and GIF.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "core/model/press.h"
#include "core/render/rgb.h"
#include "forms/zoom.h"
#include "frontends/web/session_gif.h"
#include "frontends/web/web_program.h"

namespace {

std::optional<movra::web::WebProgram> program;
// The script movra_read reads a slice at a time, its lines counted so far.
std::vector<movra::script::Command> reading;
long long linesRead = 0;

long long ScriptTicks(const std::vector<movra::script::Command>& script) {
    long long ticks = 0;  // may pass 2^31 where long has 32 bits
    for (const movra::script::Command& command : script)
        if (command.kind == movra::script::Command::Tick) ticks += command.ticks;
    return ticks;
}

}  // namespace

extern "C" {

// Loads the form on a canvas of density device pixels per logical pixel.
EMSCRIPTEN_KEEPALIVE void movra_start(double density) { program.emplace(density); }

// A beat of the timer with this id (0 the form's, 1 the rain's).
EMSCRIPTEN_KEEPALIVE void movra_timer(int id) { program->Fired(id); }

// A press on the device pixel (x, y) from the pond's inner top-left corner;
// button: 1 left, 2 right, 4 middle, summed.
EMSCRIPTEN_KEEPALIVE void movra_press(int button, int x, int y, double density) {
    if (const auto point = movra::PressPoint(x, y, density)) program->form().Picture1_Event(button, point->x, point->y);
}

// A key of the pond's (0..9, in the order of PondKey: the arrows left,
// right, up, down, Home, End, Page Up, Page Down, the drop, the menu);
// fast: Ctrl or Shift held. What it did is said through the module's say.
EMSCRIPTEN_KEEPALIVE void movra_key(int key, bool fast) {
    program->form().Key_Event(movra::forms::PondKey(key), fast);
}

// Rain on (1) or off (0), from the random sequence seed (0 to 4294967295)
// or, with seed -1, from the clock; it goes on over a recording played.
EMSCRIPTEN_KEEPALIVE void movra_rain(bool on, double seed) {
    program->SetRain(on, seed >= 0 ? std::optional(std::uint32_t(seed)) : std::nullopt);
}

// A drop on the cell (column, row), 1..29, as the keyboard drops: 1 when a
// slot took it.
EMSCRIPTEN_KEEPALIVE int movra_drop(int column, int row) {
    if (column < 1 || column > movra::DrawnSize || row < 1 || row > movra::DrawnSize) return 0;
    return program->Drop(column, row);
}

// The largest whole factor at which the pond's inner area fits width by
// height device pixels: full screen's.
EMSCRIPTEN_KEEPALIVE int movra_fitting_factor(int width, int height) {
    return movra::forms::FittingFactor(width, height);
}

// A menu item chosen: 0 help, 1 version, 2 end.
EMSCRIPTEN_KEEPALIVE void movra_menu(int item) { program->form().Menu_Event(movra::forms::MenuItem(item)); }

// The canvas was sized afresh for this density: blank, to be painted again.
EMSCRIPTEN_KEEPALIVE void movra_resize(double density) { program->Resize(density); }

// The session so far, UTF-8, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* movra_recording() { return program->Recording().c_str(); }

// Reads a script for movra_play a slice at a time, between the page's
// frames: movra_read_start, then movra_read with each slice, whole lines of
// UTF-8 (size bytes, each ended by '\n' but for the script's last). A slice
// returns nullptr, or the reader's reason ("line N: ...") for a bad line or
// one past the desktop's bound on commands, which the caller frees.
EMSCRIPTEN_KEEPALIVE void movra_read_start() {
    std::vector<movra::script::Command>().swap(reading);
    linesRead = 0;
}
EMSCRIPTEN_KEEPALIVE char* movra_read(const char* source, int size) {
    const std::string_view text(source, std::size_t(size));
    try {
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            if (const auto command = movra::script::ParseLine(text.substr(start, end - start), ++linesRead))
                movra::script::Gather(reading, *command, linesRead);
            start = end + 1;
        }
    } catch (const movra::script::ScriptError& error) {
        movra_read_start();
        return strdup(error.what());
    }
    return nullptr;
}

// Plays the script read on a fresh program, once Movra has not ended.
EMSCRIPTEN_KEEPALIVE void movra_play() {
    if (!program->form().Ended()) {
        const bool raining = program->Raining();
        const std::optional<std::uint32_t> seed = program->rainSeed();
        program.emplace(program->density(), &reading);
        program->SetRain(raining, seed);
    }
    movra_read_start();
}

// For tests and the curious: how far the pond has run, and the colour drawn
// cell (col, row), 1..29, shows; -1 off the drawn cells.
EMSCRIPTEN_KEEPALIVE long movra_ticks() { return program->Ticks(); }
EMSCRIPTEN_KEEPALIVE int movra_shown_colour(int col, int row) {
    if (col < 1 || col > movra::DrawnSize || row < 1 || row > movra::DrawnSize) return -1;
    return int(movra::RGB(0, 0, program->form().model().ShownGrid(col, row)));
}

// The GIF of a recording (size bytes of UTF-8, as movra_recording gives it)
// at scale device pixels per logical pixel, or nullptr when it has more than
// maxFrames ticks: movra_gif_frame adds its frames one by one until it
// returns 0, after each of which movra_gif_bytes and movra_gif_size give
// the bytes it added, until movra_gif_close. It needs no program: a module
// of its own makes it, and its memory goes with it.
EMSCRIPTEN_KEEPALIVE movra::web::SessionGif* movra_gif_open(const char* recording, int size, double scale,
                                                            int maxFrames) {
    const auto script = movra::script::ReadScript(std::string_view(recording, std::size_t(size)));
    if (ScriptTicks(script) > maxFrames) return nullptr;
    return new movra::web::SessionGif(script, scale);
}
EMSCRIPTEN_KEEPALIVE int movra_gif_frame(movra::web::SessionGif* gif) { return gif->Next(); }
EMSCRIPTEN_KEEPALIVE const char* movra_gif_bytes(movra::web::SessionGif* gif) { return gif->Bytes().data(); }
EMSCRIPTEN_KEEPALIVE int movra_gif_size(movra::web::SessionGif* gif) { return int(gif->Bytes().size()); }
EMSCRIPTEN_KEEPALIVE void movra_gif_close(movra::web::SessionGif* gif) { delete gif; }

}  // extern "C"

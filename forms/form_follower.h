// What follows the main form's events without changing them: a recorder, a player.
#pragma once

namespace movra::forms {

// How a press reached the pond's handler.
enum class PressRoad { Pointer, Key, Rain, Recording };

// A press that asked for a source (any but the right button alone), on the
// cell the press rule chose.
struct Drop {
    int column, row;  // 1..30
    int button;
    PressRoad road;
    bool placed;  // false: every slot was busy
};

// Told after the form's own handler of each event, in the order followers
// were added.
class FormFollower {
public:
    virtual void Ticked() {}                // Timer1 ticked
    virtual void Woke(int /*skipped*/) {}   // Timer1 woke, having skipped so many ticks
    virtual void Pressed(int /*button*/, float /*x*/, float /*y*/) {}  // twips, as the pond's handler got them
    virtual void Dropped(const Drop& /*drop*/) {}  // at once, before the wake-up and Pressed that follow
    virtual void CursorMoved(int /*column*/, int /*row*/) {}  // a key moved the cursor, or showed it, to this cell
    virtual void Closing() {}               // the form is unloaded: no event follows

protected:
    ~FormFollower() = default;
};

}  // namespace movra::forms

#include "forms/announcer.h"

#include <string>

#include "forms/pond_cursor.h"
#include "resources/texts.h"

namespace movra::forms {

void Announcer::CursorMoved(int column, int row) { Say(texts::SayCell, column, row); }

void Announcer::Dropped(const Drop& drop) {
    // The pointer's, the rain's and a recording's drops are seen, not said.
    if (drop.road == PressRoad::Key) Say(drop.placed ? texts::SayDrop : texts::SayDropRefused, drop.column, drop.row);
}

void Announcer::Say(const char* pattern, int column, int row) {
    // By hand rather than by a general search and replace: the page carries
    // this code, and every byte of it.
    std::string text;
    for (const char* at = pattern; *at; ++at) {
        if (*at != '{') {
            text += *at;
            continue;
        }
        text += std::to_string(at[1] == 'r' ? row : column);
        while (*at != '}') ++at;
    }
    voice_.Say(text, CellSquare(column, row));
}

}  // namespace movra::forms

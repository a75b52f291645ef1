#include "forms/announcer.h"

#include <string>

#include "forms/pond_cursor.h"
#include "resources/texts.h"

namespace movra::forms {

Announcer::Announcer(FrmMovra& form, Voice& voice, const language::Texts& texts)
    : form_(form),
      voice_(voice),
      cell_(texts.Text("SayCell", texts::SayCell)),
      drop_(texts.Text("SayDrop", texts::SayDrop)),
      refused_(texts.Text("SayDropRefused", texts::SayDropRefused)) {
    form_.Follow(*this);
}

void Announcer::CursorMoved(int column, int row) { Say(cell_, column, row); }

void Announcer::Dropped(const Drop& drop) {
    // The pointer's, the rain's and a recording's drops are seen, not said.
    if (drop.road == PressRoad::Key) Say(drop.placed ? drop_ : refused_, drop.column, drop.row);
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

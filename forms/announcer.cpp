#include "forms/announcer.h"

#include <string>
#include <string_view>

#include "resources/texts.h"

namespace movra::forms {
namespace {

// The text with its one field (such as "{row}") filled in.
std::string Filled(std::string text, std::string_view field, std::string_view value) {
    if (const std::size_t at = text.find(field); at != std::string::npos) text.replace(at, field.size(), value);
    return text;
}

// "column 18, row 17"
std::string CellText(int column, int row) {
    return Filled(Filled(texts::SayCell, "{column}", std::to_string(column)), "{row}", std::to_string(row));
}

}  // namespace

void Announcer::CursorMoved(int column, int row) { voice_.Say(CellText(column, row)); }

void Announcer::Dropped(const Drop& drop) {
    // The pointer's, the rain's and a recording's drops are seen, not said.
    if (drop.road != PressRoad::Key) return;
    voice_.Say(Filled(drop.placed ? texts::SayDrop : texts::SayDropRefused, "{cell}", CellText(drop.column, drop.row)));
}

}  // namespace movra::forms

// What a screen reader is told as the keys play the pond, the same in every
// front end: the cursor's cell after a move, and where a key's drop fell or
// that it was refused. Nothing while the pond merely ripples, and nothing of
// the menu, which a screen reader reads by itself.
#pragma once

#include "core/language/texts.h"
#include "forms/controls.h"
#include "forms/frm_movra.h"

namespace movra::forms {

class Announcer : public FormFollower {
public:
    // Follows the form from now until either goes, saying it in the language
    // of texts, which must last as long.
    Announcer(FrmMovra& form, Voice& voice, const language::Texts& texts = language::Texts());
    ~Announcer() { form_.Unfollow(*this); }
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    void CursorMoved(int column, int row) override;
    void Dropped(const Drop& drop) override;

private:
    // A text of the table with its fields, "{column}" and "{row}", filled in
    // with the cell's numbers.
    void Say(const char* pattern, int column, int row);

    FrmMovra& form_;
    Voice& voice_;
    const char* const cell_;  // the patterns
    const char* const drop_;
    const char* const refused_;
};

}  // namespace movra::forms

// What a screen reader is told as the keys play the pond, under the fake toolkit.
#include <gtest/gtest.h>

#include "forms/announcer.h"
#include "tests/forms/fake_controls.h"

namespace movra::forms {
namespace {

struct Heard : Voice {
    void Say(const std::string& text, const TwipsRect& cell) override {
        texts.push_back(text);
        cells.push_back(cell);
    }
    std::vector<std::string> texts;
    std::vector<TwipsRect> cells;
};

TEST(AnnouncerTest, MovesAndKeyDropsAreSaidRefusedOnesTooButNotRipplesOtherDropsOrTheMenu) {
    FakeControls fake;
    FrmMovra form(fake.controls());
    Heard heard;
    Announcer announcer(form, heard);
    form.Load();
    for (PondKey key : {PondKey::Right, PondKey::Right, PondKey::Right, PondKey::Down}) form.Key_Event(key, false);
    form.Key_Event(PondKey::Down, true);  // five rows
    form.Key_Event(PondKey::Drop, false);
    for (std::int64_t ms = 100; ms <= 1000; ms += 100) {
        fake.now = ms;
        form.Timer1_Event();
        form.Picture1_Event(1, 935, 455);  // nine more by the pointer: all ten busy
    }
    form.Key_Event(PondKey::Menu, false);
    form.Key_Event(PondKey::Drop, false);
    for (PondKey key : {PondKey::Home, PondKey::End, PondKey::PageUp, PondKey::PageDown})
        form.Key_Event(key, false);
    EXPECT_EQ(heard.texts, (std::vector<std::string>{
                               "column 16, row 15", "column 17, row 15", "column 18, row 15", "column 18, row 16",
                               "column 18, row 21", "drop, column 18, row 21",
                               "drop refused, column 18, row 21: ten ripples are busy", "column 1, row 21",
                               "column 29, row 21", "column 29, row 1", "column 29, row 29"}));
    // Each about the cell where the cursor is drawn: the first and the last.
    const auto square = [](const TwipsRect& cell) { return std::vector{cell.left, cell.top, cell.width, cell.height}; };
    EXPECT_EQ(square(heard.cells.front()), (std::vector{900, 840, 60, 60}));
    EXPECT_EQ(square(heard.cells.back()), (std::vector{1680, 1680, 60, 60}));
}

}  // namespace
}  // namespace movra::forms

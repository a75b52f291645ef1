// The window's own title bar, as the small window has it on Wayland.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>

#include "frontends/qt/title_bar.h"

namespace movra::qt {
namespace {

TEST(TitleBarTest, TheCaptionIsWholeInTheSmallWindowsBarAtADesktopsFontUpToLargeSizes) {
    QWidget window;
    window.setWindowTitle("Movra Ver0.61");
    window.setFixedSize(123, 141);
    TitleBar bar(&window);
    ASSERT_LT(bar.Caption().width(), 123);
    QFont font = bar.font();
    // Small enough already: kept as it is.
    font.setPointSizeF(7);
    bar.setFont(font);
    EXPECT_EQ(bar.CaptionFont(), font);
    for (const double points : {11.0, 12.0, 14.0, 20.0}) {
        font.setPointSizeF(points);
        bar.setFont(font);
        // Measured by the font's own metrics, whatever the face here.
        const QFontMetrics caption(bar.CaptionFont());
        EXPECT_LE(caption.horizontalAdvance(window.windowTitle()), bar.Caption().width()) << points;
        EXPECT_LE(caption.height(), TitleBar::Height) << points;
    }
}

}  // namespace
}  // namespace movra::qt

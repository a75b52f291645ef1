// The window's own title bar, where the ones drawn for it would leave the
// small window's caption no room (on Wayland, by Qt or the compositor): the
// caption, in a font small enough to show it whole, and a close button, the
// fewest a window of fixed size needs.
#pragma once

#include <QWidget>

namespace movra::qt {

class TitleBar : public QWidget {
public:
    static constexpr int Height = 20;  // logical pixels

    // Across the top of window, which it names, moves and closes.
    explicit TitleBar(QWidget* window);

    // Where the caption goes, and the font it is drawn in there: the bar's
    // own, or smaller where that leaves the caption no room.
    QRect Caption() const;
    QFont CaptionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect CloseButton() const;
};

}  // namespace movra::qt

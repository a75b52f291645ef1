#include "frontends/qt/title_bar.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace movra::qt {
namespace {

constexpr int Margin = 4;       // logical pixels round the caption and the cross
constexpr int SmallestFont = 6;  // pixels: below it a caption is no longer read

// The font, made smaller until text fits room whole: a desktop's interface
// font at 12 points or more is too wide for the small window's bar.
QFont Fitted(QFont font, const QString& text, QSize room) {
    for (int pixels = QFontInfo(font).pixelSize(); pixels > SmallestFont; font.setPixelSize(--pixels)) {
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height()) break;
    }
    return font;
}

}  // namespace

TitleBar::TitleBar(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(0, 0, window->width(), Height);
}

QRect TitleBar::CloseButton() const { return QRect(width() - Height, 0, Height, Height); }

QRect TitleBar::Caption() const { return rect().adjusted(Margin, 0, -Height, 0); }

QFont TitleBar::CaptionFont() const { return Fitted(font(), window()->windowTitle(), Caption().size()); }

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool active = window()->isActiveWindow();
    painter.fillRect(rect(), palette().color(active ? QPalette::Highlight : QPalette::Mid));
    painter.setPen(palette().color(QPalette::HighlightedText));
    const QRect caption = Caption();
    painter.setFont(CaptionFont());
    painter.drawText(caption, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, caption.width()));
    // The cross, drawn so that it needs no font.
    const QRect cross = CloseButton().adjusted(Margin + 2, Margin + 2, -Margin - 2, -Margin - 2);
    painter.setPen(QPen(palette().color(QPalette::HighlightedText), 2));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.bottomLeft(), cross.topRight());
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (CloseButton().contains(event->position().toPoint()))
        window()->close();
    else
        window()->windowHandle()->startSystemMove();
}

}  // namespace movra::qt

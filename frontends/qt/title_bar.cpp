#include "frontends/qt/title_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace movra::qt {
namespace {

constexpr int Margin = 4;  // logical pixels round the caption and the cross

}  // namespace

TitleBar::TitleBar(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(0, 0, window->width(), Height);
}

QRect TitleBar::CloseButton() const { return QRect(width() - Height, 0, Height, Height); }

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool active = window()->isActiveWindow();
    painter.fillRect(rect(), palette().color(active ? QPalette::Highlight : QPalette::Mid));
    painter.setPen(palette().color(QPalette::HighlightedText));
    const QRect caption = rect().adjusted(Margin, 0, -Height, 0);
    painter.drawText(caption, Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, caption.width()));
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

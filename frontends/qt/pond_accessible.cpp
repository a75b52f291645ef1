#include "frontends/qt/pond_accessible.h"

#include <utility>

#include "frontends/qt/pond_widget.h"

namespace movra::qt {
namespace {

// The cursor's cell: no widget of its own, its place a square of the pond's.
class CursorCell : public QAccessibleInterface {
public:
    CursorCell(QAccessibleInterface* pond, const QString& text, const forms::TwipsRect& square)
        : pond_(pond), text_(text), square_(square) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return pond_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return pond_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    // On the screen, as the pond is zoomed now.
    QRect rect() const override {
        const auto* pond = static_cast<const PondWidget*>(pond_->object());
        const QPoint topLeft = pond->FromTwips(float(square_.left), float(square_.top));
        const QPoint end = pond->FromTwips(float(square_.left + square_.width), float(square_.top + square_.height));
        return QRect(topLeft, end - QPoint(1, 1)).translated(pond_->rect().topLeft());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = pond_->focusChild() == this;
        return state;
    }

private:
    QAccessibleInterface* pond_;
    QString text_;
    forms::TwipsRect square_;
};

}  // namespace

PondAccessible::~PondAccessible() { Forget(); }

QAccessibleInterface* PondAccessible::Factory(const QString&, QObject* object) {
    auto* pond = dynamic_cast<PondWidget*>(object);
    return pond ? new PondAccessible(pond) : nullptr;
}

void PondAccessible::Say(const QString& text, const forms::TwipsRect& square) {
    const QAccessible::Id said =
        std::exchange(cell_, QAccessible::registerAccessibleInterface(new CursorCell(this, text, square)));
    QAccessibleEvent focus(QAccessible::accessibleInterface(cell_), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    if (said) QAccessible::deleteAccessibleInterface(said);
}

void PondAccessible::Forget() {
    if (cell_) QAccessible::deleteAccessibleInterface(std::exchange(cell_, 0));
}

QAccessible::State PondAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.focused = state.focused && !cell_;
    return state;
}

int PondAccessible::childCount() const { return cell_ ? 1 : 0; }

QAccessibleInterface* PondAccessible::child(int index) const {
    return index == 0 && cell_ ? QAccessible::accessibleInterface(cell_) : nullptr;
}

int PondAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return cell_ && child == QAccessible::accessibleInterface(cell_) ? 0 : -1;
}

QAccessibleInterface* PondAccessible::focusChild() const {
    return cell_ && widget()->hasFocus() ? QAccessible::accessibleInterface(cell_) : nullptr;
}

}  // namespace movra::qt

// The pond as a screen reader sees it through Qt: a canvas named and
// described by its keys, whose one child is the keyboard's cursor's cell,
// named by what was last said of it.
#pragma once

#include <QAccessibleWidget>
#include <QString>

#include "forms/controls.h"

namespace movra::qt {

class PondAccessible : public QAccessibleWidget {
public:
    explicit PondAccessible(QWidget* pond) : QAccessibleWidget(pond, QAccessible::Canvas) {}
    ~PondAccessible() override;

    // The interface of a pond widget, made by Qt's accessibility when asked.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    // A cell named text, at square on the pond, takes the focus from the pond
    // or the cell before. Always a new object: a screen reader told that the
    // focus moved to the object it is on already stays silent, and one told
    // that a name changed may not say the new one.
    void Say(const QString& text, const forms::TwipsRect& square);
    // The pond lost the focus: the cell goes, and the pond is the focus
    // again when it comes back.
    void Forget();

    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

private:
    QAccessible::Id cell_ = 0;  // 0: nothing said yet
};

}  // namespace movra::qt

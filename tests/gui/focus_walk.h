// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QWidget>

namespace pttkeys::test {

// What a person works with: buttons, fields, sliders, lists; shown and
// enabled inside `root`.
inline bool isControl(const QWidget* widget, const QWidget* root) {
    if (!widget->isVisibleTo(root) || !widget->isEnabled() ||
        qobject_cast<const QScrollBar*>(widget))
        return false;
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget);
}

inline QList<QWidget*> controlsIn(QWidget* root) {
    QList<QWidget*> controls;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // A line edit inside a spin box or combo box is its owner's part.
        if (isControl(widget, root) && !qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) &&
            !qobject_cast<QComboBox*>(widget->parentWidget()))
            controls.append(widget);
    }
    return controls;
}

inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (target)
        QTest::keyClick(target, key, modifiers);
    QCoreApplication::processEvents();
}

// The Tab stops of `window`, in order, from where focus is now, until the
// first stop comes round again.
inline QList<QWidget*> tabStops(QWidget* window, int limit = 400) {
    QList<QWidget*> stops;
    for (int press = 0; press < limit; ++press) {
        pressKey(Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        if (!focused || !window->isAncestorOf(focused) || stops.contains(focused))
            break;
        stops.append(focused);
    }
    return stops;
}

// Everything reached from `stops` with the arrow keys, Home and End: each
// reached control is tried with each key, one press at a time.
inline QSet<QWidget*> arrowClosure(const QList<QWidget*>& stops) {
    QSet<QWidget*> reached(stops.begin(), stops.end());
    QList<QWidget*> open = stops;
    while (!open.isEmpty()) {
        QWidget* from = open.takeFirst();
        // Only keys that move focus in a group: a line edit or a slider
        // uses the arrows for itself.
        if (!qobject_cast<QAbstractButton*>(from))
            continue;
        for (Qt::Key key :
             {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End}) {
            from->setFocus(Qt::OtherFocusReason);
            pressKey(key);
            QWidget* now = QApplication::focusWidget();
            if (now && !reached.contains(now)) {
                reached.insert(now);
                open.append(now);
            }
        }
    }
    return reached;
}

} // namespace pttkeys::test

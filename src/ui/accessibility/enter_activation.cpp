// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/enter_activation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace pttkeys {

namespace {

// An application-wide filter turns a plain Enter press on a focused, enabled button into click()
// and lets other events pass.
class EnterActivation : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Keypad Enter carries KeypadModifier itself, so only that one is ignored; Ctrl+Enter and
        // the like pass through.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->isEnabled() || !button->hasFocus())
            return false;
        // A push button in a dialog answers Enter itself.
        if (auto* push = qobject_cast<QPushButton*>(button);
            push && (push->autoDefault() || push->isDefault()))
            return false;
        // A held key clicks once; its repeats are still swallowed by the return below.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

void letEnterActivateButtons() {
    static EnterActivation* filter = nullptr;
    // Without an application nothing is installed, and a later call can still do it.
    if (filter || !qApp)
        return;
    filter = new EnterActivation(qApp);
    qApp->installEventFilter(filter);
}

} // namespace pttkeys

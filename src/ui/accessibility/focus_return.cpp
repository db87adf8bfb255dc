// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/focus_return.h"

#include <QApplication>

namespace pttkeys {

// Remembers the focused widget at construction; restore() reactivates its window and refocuses it
// if it still exists, visible and enabled.
FocusReturn::FocusReturn() : widget_(QApplication::focusWidget()) {}

void FocusReturn::restore() const {
    if (!widget_ || !widget_->isVisible() || !widget_->isEnabled())
        return;
    widget_->activateWindow();
    widget_->setFocus(Qt::OtherFocusReason);
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/refresh_when_shown.h"

#include <QEvent>
#include <QWidget>

namespace pttkeys {

RefreshWhenShown::RefreshWhenShown(QWidget* widget, std::function<void()> refresh)
    : QObject(widget), widget_(widget), refresh_(std::move(refresh)) {
    widget_->installEventFilter(this);
}

void RefreshWhenShown::request() {
    if (widget_->isVisible()) {
        stale_ = false;
        refresh_();
    } else {
        stale_ = true;
    }
}

bool RefreshWhenShown::eventFilter(QObject* watched, QEvent* event) {
    // Show arrives before the first paint, so a stale widget never shows
    // what it showed before.
    if (watched == widget_ && event->type() == QEvent::Show && stale_) {
        stale_ = false;
        refresh_();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pttkeys

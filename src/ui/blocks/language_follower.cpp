// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/language_follower.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace pttkeys {

// Runs a function once directly, then gives it to an event filter that runs it on each
// LanguageChange event of the widget. The direct call comes first because the move empties this
// copy. The filter is the widget's child and is deleted with it.
void followLanguage(QWidget* widget, std::function<void()> retranslate) {
    retranslate();
    new LanguageFollower(widget, std::move(retranslate));
}

LanguageFollower::LanguageFollower(QWidget* widget, std::function<void()> retranslate)
    : QObject(widget), retranslate_(std::move(retranslate)) {
    widget->installEventFilter(this);
}

bool LanguageFollower::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::LanguageChange)
        retranslate_();
    return QObject::eventFilter(watched, event);
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toast/app_snack_bar.h"

#include "ui/toast/custom_snack_bar.h"

#include <QPointer>
#include <QWidget>

namespace pttkeys {

namespace {

QPointer<QWidget>& area() {
    static QPointer<QWidget> messageAreaWidget;
    return messageAreaWidget;
}

QPointer<CustomSnackBar>& shownBar() {
    static QPointer<CustomSnackBar> bar;
    return bar;
}

} // namespace

void setMessageArea(QWidget* widget) {
    area() = widget;
}

QWidget* messageArea() {
    return area();
}

void showAppSnackBar(const QString& text, const QColor& color) {
    if (!area())
        return;
    // The new message replaces the old one at once instead of queueing
    // behind it, so the person always reads the latest outcome.
    if (CustomSnackBar* previous = shownBar()) {
        previous->hide();
        previous->deleteLater();
    }
    shownBar() = new CustomSnackBar(text, color, area());
}

void showAppSnackBarWithAction(const QString& text, const QColor& color, const QString& actionText,
                               std::function<void()> onAction) {
    if (!area())
        return;
    if (CustomSnackBar* previous = shownBar()) {
        previous->hide();
        previous->deleteLater();
    }
    shownBar() = new CustomSnackBar(text, color, area(), actionText, std::move(onAction));
}

CustomSnackBar* currentSnackBar() {
    CustomSnackBar* bar = shownBar();
    return bar && !bar->isHidden() ? bar : nullptr;
}

} // namespace pttkeys

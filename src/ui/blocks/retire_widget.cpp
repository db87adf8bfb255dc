// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/retire_widget.h"

#include <QWidget>

namespace pttkeys {

// Hides the widget, clears the names of it and all its descendants, and leaves deletion to
// deleteLater; null is ignored.
void retireWidget(QWidget* widget) {
    if (!widget)
        return;
    widget->hide();
    widget->setObjectName(QString());
    for (QObject* child : widget->findChildren<QObject*>())
        child->setObjectName(QString());
    widget->deleteLater();
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/left_to_right_text.h"

#include <QWidget>

namespace pttkeys {

void keepLeftToRight(QWidget* field) {
    // Set on the field itself, the direction no longer follows the
    // application's when the language changes.
    field->setLayoutDirection(Qt::LeftToRight);
}

} // namespace pttkeys

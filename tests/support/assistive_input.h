// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>

namespace pttkeys::test {

// Replaces a field's whole text the way a screen reader or an automation
// client does through the accessibility bus: no key presses, no focus.
inline void setTextAccessibly(QWidget* field, const QString& text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
    ASSERT_NE(face, nullptr);
    face->setText(QAccessible::Value, text);
}

} // namespace pttkeys::test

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

// Presses a button through its accessible press action, as a screen reader
// or an automation client does. A modal question the press leads to must not
// hold the call until it is answered: `calling` is true only while the call
// runs, for a test's answer source to note.
inline void pressAccessibly(QWidget* button, bool& calling) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(face, nullptr);
    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    calling = true;
    actions->doAction(QAccessibleActionInterface::pressAction());
    calling = false;
}

} // namespace pttkeys::test

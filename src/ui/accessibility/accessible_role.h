// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace pttkeys {

// What a widget is to assistive technology when its Qt class says something
// else: a checkable push button that works as a page tab, a frame that is a
// card, a picture that only decorates. Set it right after creating the
// widget, before its name: the first query of a widget's accessible
// interface decides it for the widget's lifetime.
enum class AccessibleRole {
    pageTab,      // one tab of a row that switches what is shown
    radioButton,  // one of several mutually exclusive choices
    checkBox,     // a button that turns one thing on and off
    menuButton,   // opens its menu on press and through the accessible action
    dialogButton, // a tool button whose press may open a modal dialog: the
                  // accessible press returns before the dialog does (Qt's own
                  // clicks a tool button inside the call)
    key,          // an on-screen key: a toggle named once (no description repeating it)
    heading,      // a panel heading: one node named by its text, its icon hidden
    grouping,     // a card: a group named by the heading inside it
    decorative,   // a picture that says nothing the text beside it does not
    status,       // a status indicator that announces its changes
    alert,        // a message, announced when it appears, with its buttons inside
    window,       // the application's main window
};

void setAccessibleRole(QWidget* widget, AccessibleRole role);

// Tells assistive technology that `widget` (a toast, the status badge) has
// something to say now.
void announce(QWidget* widget);
// Tests see each announcement here; empty for none.
void setAnnouncementObserver(std::function<void(QWidget*)> observer);

} // namespace pttkeys

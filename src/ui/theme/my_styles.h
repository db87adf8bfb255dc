// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

namespace pttkeys {

// The colours of the light theme and the style sheet built from them.
// Widgets pick their look through a "role" property ("card", "primary",
// "chip", "tab", ...) so panels never repeat colour values.
class MyStyles {
public:
    static QColor primary();     // red: header bar, selected chip and tab
    static QColor primaryDark(); // pressed and hover shades of the primary
    static QColor accent();      // blue: action buttons, section icons
    static QColor accentLight(); // background of a section icon
    static QColor background();  // window background behind the cards
    static QColor surface();     // cards
    static QColor border();      // thin card borders
    static QColor text();        // body text
    static QColor mutedText();   // secondary text
    static QColor success();     // green toasts, connected badge
    static QColor failure();     // red toasts and hints, not-connected badge
    static QColor onPrimary();   // texts and icons on the header bar

    static QString styleSheet();
};

} // namespace pttkeys

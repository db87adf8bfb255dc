// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/key_mode/key_mode_style.h"

namespace pttkeys {

// Supplies one constant Qt style sheet, matched through dynamic properties instead of class names:
// role tells rows, boxes, captions and notes apart, and current marks the chosen row. A changed
// property restyles nothing by itself, so KeyModeRow unpolishes and polishes itself and its radio
// after setting current. The transparent border on the radio holds the room that the focus border
// takes.
QString keyModeStyleSheet() {
    static const char* const sheet = R"(
QFrame[role="modeRow"] { background: #FFFFFF; border: 1px solid #D5DAE1; border-radius: 10px; }
QFrame[role="modeRow"][current="true"] { background: #E3F2FD; border: 1px solid #1E88E5; }
QFrame[role="modeRow"] QRadioButton { font-size: 10pt; background: transparent; spacing: 10px;
    border: 2px solid transparent; border-radius: 4px; padding: 1px 4px; }
QFrame[role="modeRow"] QRadioButton::indicator { width: 14px; height: 14px; border-radius: 9px;
    border: 2px solid #9CA3AF; background: #FFFFFF; }
QFrame[role="modeRow"] QRadioButton::indicator:checked { border: 2px solid #1E88E5;
    background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5,
        stop: 0 #1E88E5, stop: 0.5 #1E88E5, stop: 0.6 #FFFFFF, stop: 1 #FFFFFF); }
QFrame[role="modeRow"][current="true"] QRadioButton { color: #0D47A1; font-weight: bold; }
QFrame[role="modeRow"] QRadioButton:focus { background: #BBDEFB; border: 2px solid #0D47A1; }
QWidget[role="loopBox"] { background: transparent; }
QLabel[role="loopCaption"] { color: #4B5563; }
QLabel[role="loopNote"] { color: #6B7280; font-size: 8pt; font-style: italic; }
)";
    // The sheet is decoded as Latin-1, so a character outside that set would come out garbled.
    return QString::fromLatin1(sheet);
}

} // namespace pttkeys

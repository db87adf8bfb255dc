// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/device_settings/device_settings_style.h"

namespace pttkeys {

// Supplies the style rules for the device settings widgets. Labels and buttons are matched by
// their "role" property, so a role renamed here must be renamed where it is set; the slider rules
// name no role and reach every horizontal slider under the sheet.
QString deviceSettingsStyleSheet() {
    // The slider handle is 14 pixels plus two 2 pixel borders, 18 wide, so radius 9 makes it
    // round.
    static const char* const sheet = R"(
QLabel[role="restartNote"] { color: #D97706; font-size: 8pt; }
QLabel[role="address"] { font-size: 12pt; color: #1F2937; }
QLabel[role="powerValue"] { font-size: 12pt; font-weight: bold; min-width: 24px; }
QLabel[role="powerBubble"] { background: #1E88E5; color: white; border-radius: 9px;
    padding: 1px 7px; font-size: 8pt; font-weight: bold; }
QLabel[role="unit"] { color: #4B5563; }
QPushButton[role="danger"] { background: #E53935; color: white; border: none; border-radius: 8px;
    padding: 7px 16px; font-weight: bold; }
QPushButton[role="danger"]:hover { background: #C62828; }
QSlider::groove:horizontal { height: 6px; background: #E3E6EB; border-radius: 3px; }
QSlider::sub-page:horizontal { background: #1E88E5; border-radius: 3px; }
QSlider::handle:horizontal { background: white; border: 2px solid #1E88E5; width: 14px;
    margin: -6px 0; border-radius: 9px; }
QSlider::handle:horizontal:focus { background: #BBDEFB; border: 3px solid #0D47A1; }
)";
    return QString::fromLatin1(sheet);
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/rgb/lighting_view_style.h"

#include "ui/theme/my_styles.h"

namespace pttkeys {

// Builds the sheet from the theme's colours at each call. Rules with a role touch only widgets
// carrying that property, but the slider and combo box rules reach every such widget below the one
// the sheet is set on. The slider handle is round because its sizes agree: 14 px plus two 2 px
// borders is 18 px wide, the 6 px groove plus 6 px on either side is 18 px high, and the radius is
// 9 px.
QString lightingViewStyle() {
    // %1 accent, %2 accent light, %3 border, %4 text, %5 muted text, %6 surface.
    static const char* const sheet = R"(
QLabel[role="lightingCaption"] { color: %4; }
QLabel[role="colorText"] { color: %4; font-weight: bold; }
QLabel[role="sliderValue"] { color: %4; font-weight: bold; }
QLabel[role="lightingNote"] { color: %5; font-size: 9pt; }
QSlider::groove:horizontal { height: 6px; background: %3; border-radius: 3px; }
QSlider::sub-page:horizontal { background: %1; border-radius: 3px; }
QSlider::handle:horizontal { background: %6; border: 2px solid %1; width: 14px;
    margin: -6px 0; border-radius: 9px; }
QSlider::handle:horizontal:focus { background: %2; }
QComboBox QAbstractItemView { background: %6; border: 1px solid %3;
    selection-background-color: %2; selection-color: %4; }
QToolButton[role="rowUpload"] { background: %2; border: none; border-radius: 8px; padding: 5px; }
QToolButton[role="rowUpload"]:hover { background: %3; }
QToolButton[role="rowUpload"]:focus { border: 1px solid %1; }
QFrame[role="lightingRow"] { background: transparent; border: none;
    border-bottom: 1px solid %3; }
)";
    auto name = [](const QColor& color) { return color.name(); };
    // The order of the arguments must follow the numbers listed above; a number used several times
    // is replaced everywhere.
    return QString::fromLatin1(sheet).arg(name(MyStyles::accent()), name(MyStyles::accentLight()),
                                          name(MyStyles::border()), name(MyStyles::text()),
                                          name(MyStyles::mutedText()), name(MyStyles::surface()));
}

} // namespace pttkeys

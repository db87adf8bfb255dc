// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/macro/macro_editor_style.h"

#include "ui/theme/my_styles.h"

namespace pttkeys {

// Builds one style sheet for the macro editor by filling theme colours into a fixed text. Its
// rules pick widgets by the role property set on them, some also by kind, hint or object name, so
// a role string changed on one side only loses its look without an error. Qt does not match such
// selectors again when a property changes later; the widget must be polished anew, as
// KeyboardStepForm does for hint. A focused kind chip keeps its size: border 1 with padding 4 and
// 8 becomes border 2 with padding 3 and 7, which is 5 and 9 pixels either way.
QString macroEditorStyleSheet() {
    // %1 accent, %2 accent light, %3 border, %4 text, %5 muted text,
    // %6 surface, %7 background.
    static const char* const sheet = R"(
QFrame[role="stepRow"] { background: %7; border: 1px solid %3; border-radius: 10px; }
QFrame[role="stepRow"] QLabel { background: transparent; border: none; }
QFrame[role="stepRow"] QLabel[role="slotBadge"] { background: %2; color: %1; border-radius: 11px; font-weight: bold;
    padding: 2px 6px; min-height: 18px; }
QToolButton[role="kindChip"] { background: %6; border: 1px solid %3; border-radius: 13px;
    padding: 4px 8px; color: %4; font-weight: bold; }
QToolButton[role="kindChip"]:focus { border: 2px solid #0D47A1; padding: 3px 7px; }
QToolButton[role="kindChip"]::menu-indicator { image: none; width: 0; }
QToolButton[role="kindChip"][kind="mouse"] { border-color: #90CAF9; background: #E3F2FD; }
QToolButton[role="kindChip"][kind="media"] { border-color: #CE93D8; background: #F3E5F5; }
QToolButton[role="kindChip"][kind="keyboard"] { border-color: #A5D6A7; background: #E8F5E9; }
QToolButton[role="kindChip"][kind="custom"] { border-color: #FFCC80; background: #FFF3E0; }
QWidget[role="stepBox"], QPushButton[role="stepBox"] { background: %6; border: 1px solid #CFD5DD;
    border-radius: 6px; min-height: 30px; text-align: left; }
QPushButton[role="stepBox"]:hover { border-color: %1; }
QPushButton[role="stepBox"]:focus { border-color: %1; }
QLabel[hint="true"] { color: %5; }
QToolButton[role="stepIcon"] { background: transparent; border: none; border-radius: 6px; padding: 3px; }
QToolButton[role="stepIcon"]:hover, QToolButton[role="stepIcon"]:focus { background: %2; }
QPushButton[role="radioChip"] { background: %6; color: %4; border: 1px solid #CFD5DD;
    padding: 4px 9px; min-height: 18px; }
QPushButton[role="radioChip"]#mouseTargetPhone { border-top-left-radius: 12px;
    border-bottom-left-radius: 12px; }
QPushButton[role="radioChip"]#mouseTargetPc { border-top-right-radius: 12px;
    border-bottom-right-radius: 12px; border-left: none; }
QPushButton[role="radioChip"]:checked { background: %1; color: white; border-color: %1; }
QPushButton[role="mouseButton"] { background: %6; color: %4; border: 1px solid #CFD5DD;
    border-radius: 6px; padding: 4px 0; min-width: 28px; min-height: 18px; }
QPushButton[role="mouseButton"]:checked { background: #FFA000; color: white; border-color: #FFA000;
    font-weight: bold; }
QPushButton[role="stepAction"] { background: %2; color: %1; border: 1px solid #BBDEFB;
    border-radius: 6px; padding: 5px 10px; font-weight: bold; }
QPushButton[role="stepAction"]:disabled { background: #F1F3F5; color: #A0A7B1; border-color: %3; }
QToolButton[role="stepRemove"] { background: transparent; border: none; border-radius: 14px; padding: 4px; }
QToolButton[role="stepRemove"]:hover, QToolButton[role="stepRemove"]:focus { background: #FDECEA; }
QPushButton[role="textButton"] { background: transparent; color: %1; border: none; border-radius: 6px;
    padding: 5px 10px; font-weight: bold; }
QPushButton[role="textButton"]:hover, QPushButton[role="textButton"]:focus { background: %2; }
QLabel[role="emptyBox"] { background: %7; color: %5; border-radius: 8px; }
QLabel[role="holdNote"] { color: %5; }
QPushButton[role="primary"]:focus { border: 2px solid #0D47A1; }
QWidget[role="fieldLabel"], QLabel[role="fieldLabel"] { color: %5; font-size: 8pt; }
)";
    // QColor::name gives "#rrggbb" and drops the alpha channel, so a half transparent red would
    // reach the sheet as the solid "#ff0000".
    auto name = [](const QColor& color) { return color.name(); };
    // The order of the arguments is the numbering: the third, the border colour, lands at every
    // %3. All seven go in through one arg call, so the text of a colour is not searched for
    // further markers. A percent sign followed by a digit added to the sheet would be read as a
    // marker too, and the sheet has to stay within Latin-1. The colours are read on each call, so
    // a string already returned keeps its old ones if the theme changes.
    return QString::fromLatin1(sheet).arg(name(MyStyles::accent()), name(MyStyles::accentLight()),
                                          name(MyStyles::border()), name(MyStyles::text()),
                                          name(MyStyles::mutedText()), name(MyStyles::surface()),
                                          name(MyStyles::background()));
}

} // namespace pttkeys

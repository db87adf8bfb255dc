// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/theme/my_styles.h"

namespace pttkeys {

// Holds the theme's palette as fixed opaque colours and writes nine of them into one style sheet,
// which MyTheme::apply installs for the whole application. The same functions also feed the
// QPalette there, so a colour changed here moves both together. The success, failure and onPrimary
// colours stay out of the sheet and are asked for directly by the toasts or the palette.
QColor MyStyles::primary() {
    return QColor(0xD3, 0x2F, 0x2F);
}
// In the sheet this is %2, the shade of a hovered danger button. The header's buttons instead lay
// translucent white or black over primary().
QColor MyStyles::primaryDark() {
    return QColor(0xB7, 0x1C, 0x1C);
}
// The hover, pressed and focus shades of the primary button are literals in the sheet, so they do
// not follow a change made here.
QColor MyStyles::accent() {
    return QColor(0x1E, 0x88, 0xE5);
}
QColor MyStyles::accentLight() {
    return QColor(0xE3, 0xF2, 0xFD);
}
QColor MyStyles::background() {
    return QColor(0xF4, 0xF5, 0xF8);
}
QColor MyStyles::surface() {
    return QColor(0xFF, 0xFF, 0xFF);
}
QColor MyStyles::border() {
    return QColor(0xE3, 0xE6, 0xEB);
}
// Also the tool tip background in MyTheme::apply, with onPrimary() as the text on it, so the two
// need to contrast.
QColor MyStyles::text() {
    return QColor(0x1F, 0x29, 0x37);
}
QColor MyStyles::mutedText() {
    return QColor(0x6B, 0x72, 0x80);
}
QColor MyStyles::success() {
    return QColor(0x2E, 0x9D, 0x4F);
}
// Doubles as a marker: CustomSnackBar::staysUntilDismissed compares a toast's colour with this
// one. Giving success() the same value would make success toasts stay until dismissed too.
QColor MyStyles::failure() {
    return QColor(0xE5, 0x39, 0x35);
}
QColor MyStyles::onPrimary() {
    return QColor(0xFF, 0xFF, 0xFF);
}

// Rule order matters where selectors are equally specific, as the later one wins: :pressed follows
// :hover because a pressed button is usually hovered as well. Focus borders are paid for out of
// the padding so that buttons keep their size: a chip has 1 + 5 px above its text normally and 2 +
// 4 px when focused. Tabs reserve their borders as transparent ones for the same reason. The
// section icon selector is repeated under the card because the card's own QLabel rule is more
// specific and would clear its background.
QString MyStyles::styleSheet() {
    // %1 primary, %2 primary dark, %3 accent, %4 accent light, %5 background,
    // %6 surface, %7 border, %8 text, %9 muted text.
    static const char* const sheet = R"(
QWidget#homeView, QScrollArea#bodyScroll, QWidget#bodyContent { background: %5; }
QLabel { color: %8; }
QFrame[role="card"] { background: %6; border: 1px solid %7; border-radius: 14px; }
QFrame[role="card"] QLabel { border: none; background: transparent; }
QFrame[role="placeholder"] { background: %6; border: 1px dashed %7; border-radius: 14px; }
QLabel[role="placeholderText"] { color: %9; font-size: 11pt; }
QLabel[role="sectionTitle"] { font-weight: bold; font-size: 11pt; }
QLabel[role="sectionIcon"], QFrame[role="card"] QLabel[role="sectionIcon"] { background: %4; border-radius: 8px; }
QLabel[role="fieldLabel"] { color: %9; font-size: 8pt; }

QWidget#headerBar { background: %1; }
QLabel#headerTitle { color: white; font-size: 13pt; font-weight: bold; }
QToolButton[role="headerAction"] { background: transparent; border: none; border-radius: 18px;
    padding: 6px; }
QToolButton[role="headerAction"]:hover { background: rgba(255, 255, 255, 40); }
QToolButton[role="headerAction"]:pressed { background: rgba(0, 0, 0, 40); }
QToolButton[role="headerAction"]::menu-indicator { image: none; }
QToolButton[role="headerAction"]:focus { border: 2px solid white; background: rgba(255, 255, 255, 40); }

QPushButton[role="primary"] { background: %3; color: white; border: none; border-radius: 8px;
    padding: 7px 16px; font-weight: bold; }
QPushButton[role="primary"]:hover { background: #1976D2; }
QPushButton[role="primary"]:pressed { background: #1565C0; }
QPushButton[role="primary"]:disabled { background: #B8C4CE; color: #EEF1F4; }
QPushButton[role="primary"]:focus { border: 2px solid #0D47A1; padding: 5px 14px; }

QPushButton[role="chip"] { background: %6; color: %8; border: 1px solid %7; border-radius: 15px;
    padding: 5px 16px; min-height: 18px; }
QPushButton[role="chip"]:hover { border-color: %1; }
QPushButton[role="chip"]:checked { background: %1; color: white; border-color: %1; }
QPushButton[role="chip"]:focus { border: 2px solid #0D47A1; padding: 4px 15px; }

QWidget#tabRow { background: %6; border-bottom: 1px solid %7; }
QPushButton[role="tab"] { background: transparent; color: %9; border: 2px solid transparent;
    border-bottom: 3px solid transparent; padding: 8px 4px; font-size: 10pt;
    text-align: center; }
QPushButton[role="tab"]:hover { color: %8; background: #FAFAFB; }
QPushButton[role="tab"]:checked { color: %1; border-bottom: 3px solid %1; font-weight: bold; }
QPushButton[role="tab"]:focus { background: %4; color: %8; border: 2px solid #0D47A1;
    border-bottom: 3px solid #0D47A1; border-radius: 4px; }
QPushButton[role="tab"]:checked:focus { color: %1; border-bottom: 3px solid %1; }

QFrame#connectionBadge { background: %6; border: 1px solid %7; border-radius: 13px; }
QLabel#connectionBadgeText { color: %8; font-size: 9pt; }

QLineEdit { background: %6; border: 1px solid #CFD5DD; border-radius: 6px; padding: 5px 8px;
    selection-background-color: %3; }
QLineEdit:focus { border: 1px solid %3; }

QMenu { background: %6; border: 1px solid %7; padding: 6px 0; }
QMenu::item { padding: 7px 28px 7px 12px; color: %8; }
QMenu::item:selected { background: #FDECEA; color: %8; }
QMenu::icon:checked { background: %4; border: 1px solid %3; border-radius: 4px; }

QDialog { background: %6; }
QPushButton[role="dialogCancel"] { background: transparent; color: %8; border: 1px solid %7;
    border-radius: 8px; padding: 7px 18px; }
QPushButton[role="dialogCancel"]:hover { background: #F3F4F6; }
QPushButton[role="dialogCancel"]:focus { border: 2px solid #0D47A1; padding: 6px 17px; }
QPushButton[role="danger"] { background: %1; color: white; border: none; border-radius: 8px;
    padding: 7px 18px; font-weight: bold; }
QPushButton[role="danger"]:hover { background: %2; }
QPushButton[role="danger"]:focus { border: 2px solid #0D47A1; padding: 5px 16px; }
QRadioButton:focus, QCheckBox:focus { background: %4; border-radius: 4px; }

QFrame[role="divider"] { border: none; background: %7; max-height: 1px; min-height: 1px; }
QLabel[role="channelLetter"] { color: %9; font-weight: bold; }
QLabel[role="readout"] { color: %9; font-size: 9pt; }

QFrame#snackBar { border-radius: 10px; }
QLabel#snackBarText { color: white; font-size: 10pt; background: transparent; }
)";
    // Gives the "#rrggbb" form, for example "#d32f2f" for primary(). Alpha is dropped, so a
    // translucent colour would come out opaque.
    auto name = [](const QColor& color) { return color.name(); };
    // One call with nine strings fills the markers in a single pass, the lowest number taking the
    // first argument, so this order must match the list above the sheet: mutedText() comes ninth
    // and lands in %9. A percent sign followed by a digit anywhere in the sheet would be read as a
    // marker.
    return QString::fromLatin1(sheet).arg(name(primary()), name(primaryDark()), name(accent()),
                                          name(accentLight()), name(background()), name(surface()),
                                          name(border()), name(text()), name(mutedText()));
}

} // namespace pttkeys

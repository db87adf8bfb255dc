// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace pttkeys {

// Icons by name from the Material Design Icons font ("refresh", "translate",
// "content-save", ...). The font and its name table are loaded once; an
// unknown name gives a null icon rather than a wrong picture.
class Icons {
public:
    // An icon drawn in `color`; in the disabled state it is drawn faded, so a
    // dimmed button shows a dimmed icon.
    static QIcon icon(const QString& name, const QColor& color = QColor(0x37, 0x41, 0x51));
    // The same, drawn in `checkedColor` while its button is checked.
    static QIcon icon(const QString& name, const QColor& color, const QColor& checkedColor);
    // The glyph of a name, 0 when the name is unknown.
    static char32_t codePoint(const QString& name);
    // The family of the loaded icon font; empty when no icon font is present.
    static QString fontFamily();
};

} // namespace pttkeys

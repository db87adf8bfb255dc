// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keys/keyboard_entity.h"

#include <QString>

namespace pttkeys {

// What a key shows: a text label (one or two lines), an icon of the icon font,
// the painted space bar, nothing, or the "dd" placeholder of a key of unknown
// kind (which cannot be pressed).
struct KeyFace {
    enum class Kind { text, icon, spaceBar, empty, placeholder };

    Kind kind = Kind::empty;
    QString upperLine; // subTitle of a two-line label
    QString lowerLine; // title
    double fontSize = 14;
    double lineHeight = 1.0;
    QString iconName; // Material Design Icons name

    static KeyFace of(const KeyboardEntity& key);
    // A text of the key (a face line, its tooltip) in the window's language.
    static QString nameText(const KeyboardEntity& key, const QString& text);
    static bool isMouseKey(const KeyboardEntity& key);

    bool pressable() const { return kind != Kind::placeholder; }
};

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QStringList>

namespace pttkeys {

// The text font: "微软雅黑" where it exists (Windows), otherwise fonts that
// draw Chinese and Arabic on a fresh Linux machine (the Noto families).
//
// Families that are not installed are left out. The order depends on the
// interface language. Qt asks the families in
// order for every character the first one lacks, and the Chinese font is
// large (about 3 MiB resident once loaded): in an English or Arabic window
// it comes last, so a symbol such as ⌨ is drawn from a small font and the
// Chinese font is loaded only for Chinese text.
class MyFonts {
public:
    static constexpr char kPreferredFamily[] = "微软雅黑";
    // For the current interface language.
    static QStringList families();
    static QStringList families(const QString& languageCode);
    // The application font at the given point size and weight, for the
    // current interface language.
    static QFont font(qreal pointSize = 10, QFont::Weight weight = QFont::Normal);
    // Whether `font` names the families of one of the interface languages,
    // as the theme sets them (not a font someone else chose).
    static bool isThemeFont(const QFont& font);
};

} // namespace pttkeys

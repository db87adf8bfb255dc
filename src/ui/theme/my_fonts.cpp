// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/theme/my_fonts.h"

#include "controller/localization_service.h"

#include <QFontDatabase>

namespace pttkeys {

QStringList MyFonts::families() {
    return families(LocalizationService::currentLanguageCode());
}

QStringList MyFonts::families(const QString& languageCode) {
    // Qt tries the families in order for every character, so a Chinese or
    // Arabic glyph missing from the first font comes from a later one.
    const QString chinese = QStringLiteral("Noto Sans CJK SC");
    QStringList list{QString::fromUtf8(kPreferredFamily), QStringLiteral("Microsoft YaHei"),
                     QStringLiteral("Noto Sans"),         QStringLiteral("Noto Sans Arabic"),
                     QStringLiteral("Noto Naskh Arabic"), QStringLiteral("DejaVu Sans")};
    if (languageCode == QLatin1String("zh"))
        list.insert(3, chinese);
    else
        list.append(chinese);
    // Only the installed ones: Qt looks a missing first family up through
    // the system's font configuration (its aliases in every language, then
    // a sorted list of substitutes) for every size and style the window
    // uses, and ends at the first installed family of the list all the same.
    const QStringList installed = QFontDatabase::families();
    QStringList present;
    for (const QString& family : list) {
        if (installed.contains(family, Qt::CaseInsensitive))
            present.append(family);
    }
    return present.isEmpty() ? list : present;
}

bool MyFonts::isThemeFont(const QFont& font) {
    for (const char* code : {"en", "zh", "ar"}) {
        if (font.families() == families(QString::fromLatin1(code)))
            return true;
    }
    return false;
}

QFont MyFonts::font(qreal pointSize, QFont::Weight weight) {
    QFont result;
    result.setFamilies(families());
    result.setPointSizeF(pointSize);
    result.setWeight(weight);
    result.setStyleStrategy(QFont::PreferAntialias);
    return result;
}

} // namespace pttkeys

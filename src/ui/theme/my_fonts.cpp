// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/theme/my_fonts.h"

#include "controller/localization_service.h"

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
    return list;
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

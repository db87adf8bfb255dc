// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/theme/my_fonts.h"

namespace pttkeys {

QStringList MyFonts::families() {
    // Qt tries the families in order for every character, so a Chinese or
    // Arabic glyph missing from the first font comes from a later one.
    return {QString::fromUtf8(kPreferredFamily), QStringLiteral("Microsoft YaHei"),
            QStringLiteral("Noto Sans"),         QStringLiteral("Noto Sans CJK SC"),
            QStringLiteral("Noto Sans Arabic"),  QStringLiteral("Noto Naskh Arabic"),
            QStringLiteral("DejaVu Sans")};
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/icon_font.h"

#include "ui/widgets/icon_font_engine.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QLoggingCategory>
#include <QRegularExpression>

namespace pttkeys {

namespace {

Q_LOGGING_CATEGORY(lcIcons, "pttkeys.icons")

// Embedded copies first; the system's font package as a second source.
constexpr const char* kFontFiles[] = {
    ":/icons/fonts/materialdesignicons-webfont.ttf",
    "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf",
};
constexpr const char* kNameTables[] = {
    ":/icons/scss/_variables.scss",
    "/usr/share/fonts-materialdesignicons-webfont/scss/_variables.scss",
};
constexpr char kSystemFamily[] = "Material Design Icons";

struct IconFont {
    QString family;
    QHash<QString, char32_t> glyphs;
};

QString loadFamily() {
    for (const char* path : kFontFiles) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        if (id < 0)
            continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            return families.first();
    }
    if (QFontDatabase::families().contains(QLatin1String(kSystemFamily)))
        return QString::fromLatin1(kSystemFamily);
    qCWarning(lcIcons) << "no icon font found; buttons show text only";
    return {};
}

// The name table lists one icon a line: `    "name": F35C,`.
QHash<QString, char32_t> loadGlyphs() {
    static const char pattern[] = R"re(^\s*"([a-z0-9-]+)":\s*([0-9A-Fa-f]+),?\s*$)re";
    static const QRegularExpression entry(QString::fromLatin1(pattern));
    QHash<QString, char32_t> glyphs;
    for (const char* path : kNameTables) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!file.atEnd()) {
            const QRegularExpressionMatch match = entry.match(QString::fromUtf8(file.readLine()));
            if (match.hasMatch())
                glyphs.insert(match.captured(1), match.captured(2).toUInt(nullptr, 16));
        }
        if (!glyphs.isEmpty())
            break;
    }
    return glyphs;
}

const IconFont& iconFont() {
    static const IconFont font{loadFamily(), loadGlyphs()};
    return font;
}

} // namespace

char32_t Icons::codePoint(const QString& name) {
    return iconFont().glyphs.value(name, 0);
}

QString Icons::fontFamily() {
    return iconFont().family;
}

QIcon Icons::icon(const QString& name, const QColor& color) {
    return icon(name, color, color);
}

QIcon Icons::icon(const QString& name, const QColor& color, const QColor& checkedColor) {
    const IconFont& font = iconFont();
    const char32_t glyph = font.glyphs.value(name, 0);
    if (font.family.isEmpty() || glyph == 0) {
        if (!font.family.isEmpty())
            qCWarning(lcIcons) << "unknown icon" << name;
        return {};
    }
    return QIcon(new IconFontEngine(font.family, glyph, color, checkedColor));
}

} // namespace pttkeys

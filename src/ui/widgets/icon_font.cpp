// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/icon_font.h"

#include "ui/widgets/icon_font_engine.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QResource>
#include <algorithm>
#include <array>
#include <string_view>

namespace pttkeys {

namespace {

// Finds an icon font and turns icon names into QIcon objects that paint one of its glyphs. A
// request takes the font family from iconFamily and the glyph from glyphOf, which searches the
// embedded name table or, if that is empty, one read from the system. The loaded family and the
// system table stay in function-local statics, so a failed search is not repeated while the
// program runs. With both parts found, an IconFontEngine does the drawing; otherwise the icon is
// null.
Q_LOGGING_CATEGORY(lcIcons, "pttkeys.icons")

// The embedded copy first; the system's font package as a second source.
constexpr char kEmbeddedFont[] = ":/icons/fonts/materialdesignicons-webfont.ttf";
constexpr char kSystemFont[] =
    "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf";
constexpr char kSystemNameTable[] =
    "/usr/share/fonts-materialdesignicons-webfont/scss/_variables.scss";
constexpr char kSystemFamily[] = "Material Design Icons";

struct IconName {
    std::string_view name;
    char32_t glyph;
};

// The embedded name table, sorted by name; empty when the program was built
// without the font package.
#include "icon_names.inc"

int addFont(const char* path) {
    // The embedded font is stored uncompressed: the font database reads it
    // in place, where the program is mapped, instead of from a heap copy.
    const QResource resource(QString::fromLatin1(path));
    // A path outside the resources, or a compressed resource, falls through to ordinary loading by
    // path.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        // fromRawData makes no copy, so the bytes have to stay in place for as long as the font is
        // registered.
        return QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                    static_cast<qsizetype>(resource.size())));
    }
    return QFontDatabase::addApplicationFont(QString::fromLatin1(path));
}

QString loadFamily() {
    for (const char* path : {kEmbeddedFont, kSystemFont}) {
        const int id = addFont(path);
        // A negative id means that the font could not be loaded, and the next source gets its
        // turn.
        if (id < 0)
            continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            return families.first();
    }
    // The font may still be installed somewhere other than the fixed path.
    if (QFontDatabase::families().contains(QLatin1String(kSystemFamily)))
        return QString::fromLatin1(kSystemFamily);
    qCWarning(lcIcons) << "no icon font found; buttons show text only";
    return {};
}

// The system's name table, for a build without the embedded one. It lists
// one icon a line: `    "name": F35C,`.
QHash<QString, char32_t> loadSystemGlyphs() {
    static const char pattern[] = R"re(^\s*"([a-z0-9-]+)":\s*([0-9A-Fa-f]+),?\s*$)re";
    const QRegularExpression entry(QString::fromLatin1(pattern));
    QHash<QString, char32_t> glyphs;
    QFile file(QString::fromLatin1(kSystemNameTable));
    // Without the file the table stays empty, and each name then counts as unknown.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return glyphs;
    while (!file.atEnd()) {
        const QRegularExpressionMatch match = entry.match(QString::fromUtf8(file.readLine()));
        // The sample line above yields "name" and 0xF35C; lines of another form are skipped.
        if (match.hasMatch())
            glyphs.insert(match.captured(1), match.captured(2).toUInt(nullptr, 16));
    }
    return glyphs;
}

char32_t glyphOf(const QString& name) {
    if constexpr (!kIconNames.empty()) {
        const QByteArray key = name.toLatin1();
        const std::string_view wanted(key.constData(), static_cast<std::size_t>(key.size()));
        // lower_bound gives the first entry not less than the wanted name, which may be a
        // different one or the end, hence both checks below. The search relies on the table being
        // sorted by the same byte order as this comparison.
        const auto* found = std::lower_bound(
            kIconNames.begin(), kIconNames.end(), wanted,
            [](const IconName& entry, std::string_view value) { return entry.name < value; });
        return found != kIconNames.end() && found->name == wanted ? found->glyph : 0;
    } else {
        static const QHash<QString, char32_t> glyphs = loadSystemGlyphs();
        return glyphs.value(name, 0);
    }
}

const QString& iconFamily() {
    static const QString family = loadFamily();
    return family;
}

} // namespace

char32_t Icons::codePoint(const QString& name) {
    return glyphOf(name);
}

QString Icons::fontFamily() {
    return iconFamily();
}

QIcon Icons::icon(const QString& name, const QColor& color) {
    return icon(name, color, color);
}

QIcon Icons::icon(const QString& name, const QColor& color, const QColor& checkedColor) {
    const QString& family = iconFamily();
    const char32_t glyph = glyphOf(name);
    if (family.isEmpty() || glyph == 0) {
        // A missing font was already reported once by loadFamily, so only a name that the table
        // lacks is logged here.
        if (!family.isEmpty())
            qCWarning(lcIcons) << "unknown icon" << name;
        return {};
    }
    // The QIcon takes ownership of the engine.
    return QIcon(new IconFontEngine(family, glyph, color, checkedColor));
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/icon_font_engine.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <utility>

namespace pttkeys {

// Draws one glyph of a font as an icon, in a colour chosen by the icon's mode and state. All
// drawing ends in paint: called directly it uses the given painter, while pixmap calls it only
// when QPixmapCache has no matching picture. The members do not change after construction, so
// clone simply builds a second engine from them.
IconFontEngine::IconFontEngine(QString family, char32_t glyph, QColor color, QColor checkedColor)
    : family_(std::move(family)), glyph_(glyph), color_(std::move(color)),
      checkedColor_(std::move(checkedColor)) {}

QColor IconFontEngine::colorFor(QIcon::Mode mode, QIcon::State state) const {
    QColor color = state == QIcon::On ? checkedColor_ : color_;
    // Scales the colour's own alpha, so a half transparent colour drops from 0.5 to 0.19.
    if (mode == QIcon::Disabled)
        color.setAlphaF(color.alphaF() * 0.38);
    return color;
}

void IconFontEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                           QIcon::State state) {
    const QColor color = colorFor(mode, state);
    QFont font(family_);
    // A height of 24 gives a 22-pixel font. The lower bound of 1 is needed because QFont does not
    // accept a pixel size of 0.
    font.setPixelSize(qMax(1, qRound(rect.height() * 0.92)));
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(font);
    painter->setPen(color);
    const char32_t glyph[] = {glyph_};
    // A glyph above U+FFFF does not fit a single QChar; fromUcs4 turns it into a surrogate pair.
    painter->drawText(rect, Qt::AlignCenter, QString::fromUcs4(glyph, 1));
    painter->restore();
}

// The key holds the resolved colour instead of mode and state, so states that look alike share one
// picture.
QPixmap IconFontEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    // Buttons ask for their icon on every paint: each glyph is drawn once
    // for each colour and size, shared by every icon that shows it.
    const QString key = QStringLiteral("pttkeys-icon/%1/%2/%3/%4x%5")
                            .arg(family_)
                            .arg(static_cast<uint>(glyph_), 0, 16)
                            .arg(colorFor(mode, state).rgba(), 0, 16)
                            .arg(size.width())
                            .arg(size.height());
    QPixmap result;
    if (QPixmapCache::find(key, &result))
        return result;
    result = QPixmap(size);
    result.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is cached and returned.
        QPainter painter(&result);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    }
    QPixmapCache::insert(key, result);
    return result;
}

QIconEngine* IconFontEngine::clone() const {
    return new IconFontEngine(family_, glyph_, color_, checkedColor_);
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/icon_font_engine.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <utility>

namespace pttkeys {

IconFontEngine::IconFontEngine(QString family, char32_t glyph, QColor color, QColor checkedColor)
    : family_(std::move(family)), glyph_(glyph), color_(std::move(color)),
      checkedColor_(std::move(checkedColor)) {}

void IconFontEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                           QIcon::State state) {
    QColor color = state == QIcon::On ? checkedColor_ : color_;
    if (mode == QIcon::Disabled)
        color.setAlphaF(color.alphaF() * 0.38);
    QFont font(family_);
    font.setPixelSize(qMax(1, qRound(rect.height() * 0.92)));
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(font);
    painter->setPen(color);
    const char32_t glyph[] = {glyph_};
    painter->drawText(rect, Qt::AlignCenter, QString::fromUcs4(glyph, 1));
    painter->restore();
}

QPixmap IconFontEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    QPixmap result(size);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return result;
}

QIconEngine* IconFontEngine::clone() const {
    return new IconFontEngine(family_, glyph_, color_, checkedColor_);
}

} // namespace pttkeys

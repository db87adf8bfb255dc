// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIconEngine>
#include <QString>

namespace pttkeys {

// Paints one glyph of the icon font at whatever size a widget asks for, so
// icons stay sharp at every scale.
class IconFontEngine : public QIconEngine {
public:
    // `checkedColor` paints the icon of a checked button (state On).
    IconFontEngine(QString family, char32_t glyph, QColor color, QColor checkedColor);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    QColor colorFor(QIcon::Mode mode, QIcon::State state) const;

    QString family_;
    char32_t glyph_;
    QColor color_;
    QColor checkedColor_;
};

} // namespace pttkeys

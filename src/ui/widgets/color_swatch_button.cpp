// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/color_swatch_button.h"

#include "ui/blocks/panel_blocks.h"
#include "ui/theme/my_styles.h"

#include <QPainter>

namespace pttkeys {

// Draws a clickable colour tile whose ring follows hover, focus and press. Setting a colour also
// rewrites the accessible name and the tooltip, while the enter and leave handlers flip a flag and
// ask for a repaint. The drawing sits in paintTile, apart from paintEvent, so that a subclass can
// have the same tile drawn through another painter.
ColorSwatchButton::ColorSwatchButton(const QColor& color, QSize size, double radius,
                                     QWidget* parent)
    : QAbstractButton(parent), size_(size), radius_(radius) {
    setFixedSize(size);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setColor(color);
}

void ColorSwatchButton::setColor(const QColor& color) {
    color_ = color;
    // Alpha is left out, so colours that differ only in opacity get the same name.
    const QString name = QStringLiteral("#") + hexString(color.red()) + hexString(color.green()) +
                         hexString(color.blue());
    setAccessibleName(name);
    setToolTip(name);
    update();
}

QSize ColorSwatchButton::sizeHint() const {
    return size_;
}

void ColorSwatchButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintTile(painter);
}

void ColorSwatchButton::paintTile(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool ringed = hovered_ || hasFocus() || isDown();
    // Focus decides the ring's width: 2 pixels with the focus, 1.5 for hover or press alone.
    painter.setPen(ringed ? QPen(MyStyles::accent(), hasFocus() ? 2 : 1.5)
                          : QPen(QColor(0, 0, 0, 40), 1));
    painter.setBrush(color_);
    painter.drawRoundedRect(tile, radius_, radius_);
    if (ringed) {
        // A white inner line separates the ring from dark colours.
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(Qt::NoBrush);
        // The radius shrinks by the same 2 pixels as the rectangle, which keeps both corner curves
        // concentric: a radius of 8 gives an inner one of 6.
        painter.drawRoundedRect(tile.adjusted(2, 2, -2, -2), radius_ - 2, radius_ - 2);
    }
}

void ColorSwatchButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ColorSwatchButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace pttkeys

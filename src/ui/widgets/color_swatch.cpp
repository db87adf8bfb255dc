// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/color_swatch.h"

#include "ui/theme/my_styles.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>

namespace pttkeys {

// Paints a fixed-size rounded tile in one colour above a drop shadow in the same colour. The
// constructor installs the shadow effect and then calls setColor, which updates tile and glow
// together; paintEvent only reads the stored colour and radius.
ColorSwatch::ColorSwatch(QSize size, double radius, double glowOpacity, QWidget* parent)
    : QWidget(parent), color_(Qt::white), radius_(radius), glowOpacity_(glowOpacity),
      glow_(new QGraphicsDropShadowEffect(this)) {
    setFixedSize(size);
    glow_->setBlurRadius(14);
    glow_->setOffset(0, 3);
    setGraphicsEffect(glow_);
    setColor(color_);
}

void ColorSwatch::setColor(const QColor& color) {
    color_ = color;
    QColor glow = color;
    // Replaces whatever alpha the colour came with, so glowOpacity_ alone sets the glow's
    // strength.
    glow.setAlphaF(static_cast<float>(glowOpacity_));
    glow_->setColor(glow);
    update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A hairline edge keeps a white or very light colour visible on white.
    painter.setPen(QPen(MyStyles::border(), 1));
    painter.setBrush(color_);
    // Half a pixel inwards on each side puts the 1-pixel outline on whole pixels and keeps it
    // inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
}

} // namespace pttkeys

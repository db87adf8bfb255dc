// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/glowing_swatch_button.h"

#include <QGraphicsDropShadowEffect>

namespace pttkeys {

GlowingSwatchButton::GlowingSwatchButton(QSize size, double radius, double glowOpacity,
                                         QWidget* parent)
    : ColorSwatchButton(Qt::white, size, radius, parent), glowOpacity_(glowOpacity),
      glow_(new QGraphicsDropShadowEffect(this)) {
    glow_->setBlurRadius(14);
    glow_->setOffset(0, 3);
    setGraphicsEffect(glow_);
    setGlowingColor(Qt::white);
}

void GlowingSwatchButton::setGlowingColor(const QColor& color) {
    setColor(color);
    QColor glow = color;
    glow.setAlphaF(static_cast<float>(glowOpacity_));
    glow_->setColor(glow);
}

} // namespace pttkeys

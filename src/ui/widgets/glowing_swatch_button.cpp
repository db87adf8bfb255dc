// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/glowing_swatch_button.h"

#include "ui/widgets/glow_effect.h"

#include <QPainter>

namespace pttkeys {

// Joins the clickable tile to a glow whose shape comes from the same paintTile that draws the
// button. setGlowingColor keeps the two colours in step; calling the inherited setColor alone
// leaves the glow as it was.
GlowingSwatchButton::GlowingSwatchButton(QSize size, double radius, double glowOpacity,
                                         QWidget* parent)
    : ColorSwatchButton(Qt::white, size, radius, parent), glowOpacity_(glowOpacity),
      glow_(new GlowEffect([this](QPainter& painter) { paintTile(painter); }, 14, QPointF(0, 3),
                           this)) {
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

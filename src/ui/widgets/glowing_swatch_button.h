// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/color_swatch_button.h"

namespace pttkeys {

class GlowEffect;

// A clickable colour tile under a soft glow of its own colour: the swatches
// of the lighting panels, which open the colour picker.
class GlowingSwatchButton : public ColorSwatchButton {
    Q_OBJECT
public:
    // `glowOpacity` is the glow's strength, 0..1.
    GlowingSwatchButton(QSize size, double radius, double glowOpacity, QWidget* parent = nullptr);

    // Sets the tile and the glow. Like ColorSwatchButton::setColor this
    // resets the accessible name to "#RRGGBB"; owners that name the tile
    // after its purpose set the name again afterwards.
    void setGlowingColor(const QColor& color);

private:
    double glowOpacity_;
    GlowEffect* glow_;
};

} // namespace pttkeys

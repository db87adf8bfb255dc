// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace pttkeys {

// One colour in the hue, saturation and value model, the colour picker's
// own state. The conversions are written out rather than taken from QColor
// so that the bytes the lighting gets are fixed here: channels round half
// away from zero, a hue of exactly 360 is red again, and a grey has hue 0.
struct HsvColor {
    double hue = 0.0;        // degrees, 0..360
    double saturation = 0.0; // 0..1
    double value = 0.0;      // 0..1

    // The red, green and blue bytes of `color`; its alpha is ignored.
    static HsvColor fromRgb(const QColor& color);
    // An opaque colour with 8-bit channels.
    QColor toRgb() const;
    // The pure hue at full saturation and value: what the colour square
    // shows behind its white and black gradients.
    QColor hueColor() const;

    bool operator==(const HsvColor&) const = default;
};

} // namespace pttkeys

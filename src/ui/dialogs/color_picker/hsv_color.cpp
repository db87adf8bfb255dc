// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/color_picker/hsv_color.h"

#include <algorithm>
#include <cmath>

namespace pttkeys {

namespace {
// A modulo whose result is never negative, as a hue circle needs.
double positiveModulo(double number, double divisor) {
    // std::fmod keeps the sign of its first argument, so -1 modulo 6 comes out as -1 and is lifted
    // to 5.
    const double rest = std::fmod(number, divisor);
    return rest < 0 ? rest + divisor : rest;
}

int toByte(double channel) {
    // A channel of 0.5 gives 127.5 and rounds to 128. The clamp takes care of sums that land
    // slightly outside 0..1.
    return static_cast<int>(std::clamp(std::lround(channel * 255.0), 0L, 255L));
}
} // namespace

HsvColor HsvColor::fromRgb(const QColor& color) {
    const double r = color.red() / 255.0;
    const double g = color.green() / 255.0;
    const double b = color.blue() / 255.0;
    const double max = std::max({r, g, b});
    const double delta = max - std::min({r, g, b});

    HsvColor hsv;
    hsv.value = max;
    // Black has no saturation to divide out. In the branches below, `max` is a copy of one
    // channel, so comparing with == is exact. For 255, 0, 128 red is largest: (g - b) / delta is
    // about -0.502, wraps to 5.498 and gives a hue near 329.9.
    hsv.saturation = max == 0.0 ? 0.0 : delta / max;
    // A grey (delta 0) has no hue of its own: call it 0 rather than divide.
    if (max == 0.0 || delta == 0.0)
        hsv.hue = 0.0;
    else if (max == r)
        hsv.hue = 60.0 * positiveModulo((g - b) / delta, 6.0);
    else if (max == g)
        hsv.hue = 60.0 * ((b - r) / delta + 2.0);
    else
        hsv.hue = 60.0 * ((r - g) / delta + 4.0);
    return hsv;
}

QColor HsvColor::toRgb() const {
    // Chroma is the gap between the largest and smallest channel, `x` the middle channel above the
    // smallest, and `m` the smallest itself, added to all three at the end. Hue 30 at full
    // saturation and value gives 1, 0.5 and 0, so the bytes are 255, 128, 0.
    const double chroma = saturation * value;
    const double x = chroma * (1.0 - std::abs(positiveModulo(hue / 60.0, 2.0) - 1.0));
    const double m = value - chroma;
    struct Rgb {
        double r, g, b;
    };
    Rgb rgb;
    if (hue < 60)
        rgb = {chroma, x, 0};
    else if (hue < 120)
        rgb = {x, chroma, 0};
    else if (hue < 180)
        rgb = {0, chroma, x};
    else if (hue < 240)
        rgb = {0, x, chroma};
    else if (hue < 300)
        rgb = {x, 0, chroma};
    else
        rgb = {chroma, 0, x}; // 300..360: 360 itself is red again
    return QColor(toByte(rgb.r + m), toByte(rgb.g + m), toByte(rgb.b + m));
}

QColor HsvColor::hueColor() const {
    return HsvColor{hue, 1.0, 1.0}.toRgb();
}

} // namespace pttkeys

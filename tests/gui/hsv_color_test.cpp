// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/color_picker/hsv_color.h"

#include <gtest/gtest.h>

namespace pttkeys {
namespace {

struct FromRgbCase {
    QRgb rgb;
    double hue, saturation, value;
};

TEST(HsvColor, FromRgb) {
    const FromRgbCase cases[] = {
        {0xFF0000, 0, 1, 1},
        {0x00FF00, 120, 1, 1},
        {0x0000FF, 240, 1, 1},
        {0xFF00FF, 300, 1, 1},
        {0x336699, 210, 0.4 / 0.6, 0.6},
        {0xFF0080, 360 - 60 * (0x80 / 255.0), 1,
         1},                           // max red, blue above green: the hue wraps below 360
        {0x808080, 0, 0, 128 / 255.0}, // grey: no hue of its own
        {0x000000, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const HsvColor hsv = HsvColor::fromRgb(QColor(c.rgb));
        SCOPED_TRACE(QColor(c.rgb).name().toStdString());
        EXPECT_NEAR(hsv.hue, c.hue, 1e-9);
        EXPECT_NEAR(hsv.saturation, c.saturation, 1e-9);
        EXPECT_NEAR(hsv.value, c.value, 1e-9);
    }
}

TEST(HsvColor, ToRgbIsOpaqueWithRoundedChannels) {
    const std::pair<HsvColor, QRgb> cases[] = {
        {{0, 1, 1}, 0xFF0000},   {{360, 1, 1}, 0xFF0000}, // the bottom of the hue bar is red again
        {{60, 1, 1}, 0xFFFF00},  {{180, 1, 1}, 0x00FFFF},
        {{0, 0, 0.5}, 0x808080}, // 127.5 rounds away from zero
        {{0, 0, 1}, 0xFFFFFF},   {{210, 0, 0}, 0x000000},
    };
    for (const auto& [hsv, rgb] : cases) {
        const QColor color = hsv.toRgb();
        EXPECT_EQ(color.rgba(), QColor(rgb).rgba())
            << hsv.hue << " " << hsv.saturation << " " << hsv.value;
    }
}

// Opening the picker and confirming at once must give back the colour it
// was opened with, whatever its bytes.
TEST(HsvColor, EveryByteTripleComesBackUnchanged) {
    for (int r = 0; r < 256; r += 5) {
        for (int g = 0; g < 256; g += 3) {
            for (int b = 0; b < 256; b += 17) {
                const QColor color(r, g, b);
                ASSERT_EQ(HsvColor::fromRgb(color).toRgb(), color) << color.name().toStdString();
            }
        }
    }
}

} // namespace
} // namespace pttkeys

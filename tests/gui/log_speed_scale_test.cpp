// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/rgb/log_speed_scale.h"
#include "ui/panels/rgb/log_speed_slider.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace pttkeys {
namespace {

TEST(LogSpeedScale, ThumbPositionOfAStoredDelay) {
    const struct {
        long long delayMs;
        double position;
    } cases[] = {
        {1, 0.0},
        {255, 1.0},
        {16, std::log(16.0) / std::log(255.0)},
        // Outside what the slider makes: the device's default and what it
        // may report stand at the ends.
        {500, 1.0},
        {65535, 1.0},
        {0, 0.0},
        {-7, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LogSpeedScale::position(c.delayMs), c.position) << c.delayMs;
}

TEST(LogSpeedScale, DelayPickedAtAThumbPosition) {
    const struct {
        double position;
        int delayMs;
    } cases[] = {
        {0.0, 1},  {1.0, 255}, {0.5, 16}, // the square root of 255, 15.97
        {-0.3, 1}, {1.4, 255}, {std::numeric_limits<double>::quiet_NaN(), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LogSpeedScale::delay(c.position), c.delayMs) << c.position;
}

TEST(LogSpeedScale, EveryDelayHasATickOfItsOwn) {
    // The slider moves in whole ticks; each delay of 1..255 must survive
    // the trip to its nearest tick and back.
    for (int delayMs = 1; delayMs <= 255; ++delayMs) {
        const double tick = std::round(LogSpeedScale::position(delayMs) * LogSpeedSlider::kTicks);
        EXPECT_EQ(LogSpeedScale::delay(tick / LogSpeedSlider::kTicks), delayMs);
    }
}

} // namespace
} // namespace pttkeys

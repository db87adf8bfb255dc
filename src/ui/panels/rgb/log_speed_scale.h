// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pttkeys {

// The colour change speed slider is logarithmic over 1..255 ms, so the
// short delays, where a step of a few milliseconds is plainly visible, get
// most of its length. The device itself takes delays up to 65535 ms; the
// slider only produces 1..255 and shows anything longer at its right end.
class LogSpeedScale {
public:
    static constexpr int kMinDelay = 1;
    static constexpr int kMaxDelay = 255;

    // Where the thumb stands for a stored delay: 0.0 (left) .. 1.0 (right).
    // A delay of 0 or less stands at the left end, one above 255 at the
    // right end.
    static double position(long long delayMs);
    // The delay a thumb at `position` picks: rounded to whole milliseconds,
    // kept in 1..255.
    static int delay(double position);
};

} // namespace pttkeys

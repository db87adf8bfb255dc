// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace pttkeys {

// Pace of a screen position capture. The defaults give the window system time
// to take the hidden window off the screen and the person about 30 seconds to
// click; tests shorten them.
struct CaptureTimings {
    std::chrono::milliseconds settle{600};
    int polls = 1500;
    std::chrono::milliseconds pollInterval{20};
    std::chrono::milliseconds releaseInterval{15};
};

} // namespace pttkeys

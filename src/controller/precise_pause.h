// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <chrono>

namespace pttkeys {

// Waits at least `pause` on the event loop. The device's pauses are lower
// bounds (the firmware needs that long), and an ordinary timer may fire up
// to 5 % early: this one runs on a precise timer and, should it still wake
// early, waits out the rest against the steady clock.
QCoro::Task<void> pauseAtLeast(std::chrono::milliseconds pause);

} // namespace pttkeys

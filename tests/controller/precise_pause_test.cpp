// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/precise_pause.h"
#include "support/await_task.h"

#include <gtest/gtest.h>

using namespace pttkeys;

// A test about time: the device's pauses are lower bounds, and an ordinary
// timer fires early in about a third of its runs. Every run is measured.
TEST(PrecisePause, NeverEndsEarly) {
    constexpr auto pause = std::chrono::milliseconds(100);
    for (int run = 0; run < 10; ++run) {
        const auto start = std::chrono::steady_clock::now();
        test::awaitTask(pauseAtLeast(pause));
        EXPECT_GE(std::chrono::steady_clock::now() - start, pause) << "run " << run;
    }
    // No pause at all returns at once, without an event loop turn to wait for.
    test::awaitTask(pauseAtLeast(std::chrono::milliseconds(0)));
}

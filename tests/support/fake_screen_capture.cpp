// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_screen_capture.h"

#include <QCoroTimer>
#include <chrono>

namespace pttkeys::test {

// Answers a capture request with the preset point after one pass through the event loop, or with
// nothing if the screen is unavailable by then.
QCoro::Task<std::optional<QPoint>> FakeScreenCapture::capture(QWidget* window) {
    ++captures_;
    lastWindow_ = window;
    // Copied before suspending, so setNextAnswer during the wait affects only later captures.
    const std::optional<QPoint> answer = answer_;
    auto turn = QCoro::sleepFor(std::chrono::milliseconds(0));
    co_await turn;
    co_return isAvailable() ? answer : std::nullopt;
}

} // namespace pttkeys::test

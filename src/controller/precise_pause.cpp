// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/precise_pause.h"

#include <QCoroTimer>
#include <QTimer>

namespace pttkeys {

QCoro::Task<void> pauseAtLeast(std::chrono::milliseconds pause) {
    const auto deadline = std::chrono::steady_clock::now() + pause;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            co_return;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        timer.start(left);
        // Awaited as a timer, not through its timeout signal: that signal's
        // private tag argument reaches a generic signal awaiter as a null
        // reference, which the undefined-behaviour checker stops on.
        co_await timer;
    }
}

} // namespace pttkeys

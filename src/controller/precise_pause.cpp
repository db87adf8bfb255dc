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
        // QCoro's timer awaiter connects a plain lambda; awaiting the timeout
        // signal itself would bind its private tag argument to null.
        timer.start(left);
        auto fired = qCoro(timer).waitForTimeout();
        co_await fired;
    }
}

} // namespace pttkeys

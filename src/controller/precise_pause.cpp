#include "controller/precise_pause.h"

#include <QCoroSignal>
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
        auto fired = qCoro(&timer, &QTimer::timeout);
        timer.start(left);
        co_await fired;
    }
}

} // namespace pttkeys

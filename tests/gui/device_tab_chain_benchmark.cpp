// A measurement, not a check: run it by name with
//   test_gui --gtest_also_run_disabled_tests --gtest_filter='*DeviceTabReadChain*'
// It prints how long choosing the Device tab takes against a device that
// answers each request after 1 ms, and the longest the UI thread was busy.
#include "home_view_fixture.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace pttkeys::test {
namespace {

TEST_F(HomeViewTest, DISABLED_DeviceTabReadChain) {
    start();
    auto firmware = emulated_->attachMultiButton();
    emulated_->scan();
    settle();
    emulated_->backend().setLatency(std::chrono::milliseconds(1));

    for (int round = 0; round < 5; ++round) {
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 worstGap = 0;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            worstGap = std::max(worstGap, clock.elapsed() - last);
            last = clock.elapsed();
        });
        ticker.start(1);
        clock.start();
        click("tabDevice");
        while (!controller().isIdle())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const qint64 total = clock.elapsed();
        ticker.stop();
        std::printf("Device tab, five exchanges at 1 ms: %lld ms, longest UI-thread gap %lld ms\n",
                    static_cast<long long>(total), static_cast<long long>(worstGap));
    }
}

} // namespace
} // namespace pttkeys::test

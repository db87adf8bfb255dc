// SPDX-License-Identifier: GPL-3.0-or-later
//
// Measures what the tool costs on top of the device and on top of a bare
// window: the time each exchange adds, how close a tab's read chain comes to
// the bus minimum, the longest the window's thread is kept busy, the first
// display of each tab, and start-up time and peak memory against a separate
// bare Qt program (bare_window, built beside this one). Prints one Markdown
// table; scripts/bench.sh puts it in docs/benchmarks.md.
//
//   pttkeys_bench                 all measurements (starts itself and
//                                 bare_window for start-up)
//   pttkeys_bench --startup       one start-up of the tool, as `pttkeys
//                                 --demo` starts; prints "<monotonic ns at
//                                 the first frame> <peak KiB>"
//   pttkeys_bench --tabs          only the first display of each tab: one
//                                 line per tab with its wall time and the
//                                 window thread's processor time
#include "app/application.h"
#include "controller/device_link.h"
#include "controller/features/key_mode_config.h"
#include "controller/home_controller.h"
#include "controller/localization_service.h"
#include "controller/my_shared_pref.h"
#include "device/demo_backend.h"
#include "device/emulated_hid_backend.h"
#include "emulator/multi_button_device.h"
#include "first_frame.h"
#include "ui/home/home_view.h"
#include "ui/theme/font_warmup.h"
#include "ui/theme/my_theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

using namespace pttkeys;

namespace {

// Scanning and toasts at their real values; only the hot-plug monitor is
// left out (nothing is plugged during a measurement).
class NoMonitor : public HotplugMonitor {
public:
    bool isRunning() const override { return false; }
};

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "pttkeys_bench: %s\n", what);
    std::exit(1);
}

// Runs the event loop until `done` holds; false after `timeoutMs`. A
// coarse timer wakes the loop to look; nothing measured runs inside it.
bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    wake.start(2);
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Rig {
    EmulatedHidBackend* backend = nullptr;
    std::unique_ptr<Application> app;

    // The device `pttkeys --demo` attaches: the emulated multi-button
    // device.
    explicit Rig(bool waitConnected = true) {
        auto owned = makeDemoBackend(QString());
        backend = owned.get();
        app = std::make_unique<Application>(std::move(owned), std::make_unique<NoMonitor>());
        app->start();
        if (waitConnected)
            waitIdle();
    }
    HomeController& controller() { return app->controller(); }
    // Connected, no exchange under way, and the fonts the window loads after
    // its first frame loaded: a person's first click comes later than that.
    void waitIdle() {
        if (!waitUntil(
                [&] {
                    return controller().isConnected() && controller().isIdle() &&
                           app->view().fontWarmup()->isDone();
                },
                30000))
            fail("the emulated device did not connect");
        QCoreApplication::processEvents();
    }
};

// The time one read exchange takes when the device answers at once: all of
// it is the tool's own (queue, I/O thread hand-over, decoding).
double exchangeOverheadMs(Rig& rig, int count) {
    rig.backend->setLatency(std::chrono::milliseconds(0));
    bool done = false;
    QElapsedTimer clock;
    auto loop = [&]() -> QCoro::Task<void> {
        for (int i = 0; i < count; ++i) {
            auto read = rig.controller().keyModeConfig().readKeyMode(0);
            co_await read;
        }
        done = true;
    };
    // A plain event loop: QTest::qWaitFor sleeps 10 ms between its rounds
    // of events, which would be measured as the tool's own time.
    QEventLoop events;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &events, [&] {
        if (done)
            events.quit();
    });
    poll.start(0);
    clock.start();
    auto task = loop();
    events.exec();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6 / count;
}

struct ChainRun {
    double totalMs;
    double worstGapMs;
};

// Choosing the Device tab reads the key mode and the four device values:
// five exchanges, each at least `latency` on the bus.
ChainRun deviceTabChain(Rig& rig, std::chrono::milliseconds latency) {
    rig.backend->setLatency(latency);
    rig.controller().changeTab(1);
    rig.waitIdle();
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 worst = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - last);
        last = now;
    });
    ticker.start(1);
    clock.start();
    rig.controller().changeTab(5);
    while (!rig.controller().isIdle())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    const qint64 total = clock.nsecsElapsed();
    ticker.stop();
    return {static_cast<double>(total) / 1e6, static_cast<double>(worst) / 1e6};
}

// Choosing a tab not shown before: its reads go out, then its panel is
// built, laid out and painted. Measured on the window's thread from the
// choice to the painted frame, for every tab the window did not open on.
struct FirstDisplay {
    double worstMs;
    int worstTab;
    // The window thread's own processor time for that tab: on a busy
    // machine the wall time also holds the time other programs ran.
    double worstCpuMs;
};

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

FirstDisplay firstTabDisplays(Rig& rig, bool printEach = false) {
    rig.backend->setLatency(std::chrono::milliseconds(1));
    FirstDisplay worst{0, -1, 0};
    const int opened = rig.controller().selectedTab();
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (tab == opened)
            continue;
        QElapsedTimer clock;
        clock.start();
        CALLGRIND_ZERO_STATS;
        const double cpuBefore = threadCpuMs();
        rig.controller().changeTab(tab);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        rig.app->view().repaint();
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        const double cpuMs = threadCpuMs() - cpuBefore;
        CALLGRIND_DUMP_STATS_AT("tab");
        if (printEach)
            std::printf("tab %d: %.2f ms, %.2f ms on the window thread\n", tab, ms, cpuMs);
        if (ms > worst.worstMs)
            worst = {ms, tab, cpuMs};
        rig.waitIdle();
    }
    rig.controller().changeTab(opened);
    rig.waitIdle();
    return worst;
}

// One start-up of the tool, the way main() starts `pttkeys --demo`: the
// settings, the language and the theme are already in force (main() below),
// then the application is built and shown. Memory is taken once the device
// is connected and its values shown.
int startupChild() {
    Rig rig(false);
    const long long frame = bench::waitFirstFrame(rig.app->view());
    rig.waitIdle();
    std::printf("%lld %ld\n", frame, bench::peakKib());
    return 0;
}

struct Startup {
    double ms;
    double kib;
};

// One start of `program`, timed from just before its exec to its first
// frame.
bool startOnce(const QString& program, const QStringList& arguments, std::vector<double>& times,
               std::vector<double>& peaks) {
    QProcess child;
    const long long started = bench::monotonicNs();
    child.start(program, arguments);
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return false;
    const QStringList parts =
        QString::fromLatin1(child.readAllStandardOutput()).simplified().split(u' ');
    if (parts.size() != 2)
        return false;
    times.push_back(static_cast<double>(parts[0].toLongLong() - started) / 1e6);
    peaks.push_back(parts[1].toDouble());
    return true;
}

// The tool and the bare program started `runs` times each, in turns, so a
// passing load on the machine falls on both alike.
std::pair<Startup, Startup> measureStartups(int runs) {
    const QString self = QCoreApplication::applicationFilePath();
    const QString bare = QCoreApplication::applicationDirPath() + QStringLiteral("/bare_window");
    std::vector<double> toolTimes, toolPeaks, bareTimes, barePeaks;
    for (int i = 0; i < runs; ++i) {
        if (!startOnce(self, {QStringLiteral("--startup")}, toolTimes, toolPeaks))
            fail("the tool's start-up run failed");
        if (!startOnce(bare, {}, bareTimes, barePeaks))
            fail("bare_window did not run (it is built beside pttkeys_bench)");
    }
    return {{median(toolTimes), median(toolPeaks)}, {median(bareTimes), median(barePeaks)}};
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("pttkeys-bench"));
    // The settings go to a throw-away folder, not the person's own.
    QTemporaryDir settingsDir;
    MySharedPref::init(std::make_unique<QSettings>(
        settingsDir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat));
    LocalizationService::applyLocale(MySharedPref::getCurrentLocal());
    MyTheme::apply(app);

    const QStringList args = QApplication::arguments();
    if (args.size() == 2 && args[1] == QLatin1String("--startup"))
        return startupChild();
    if (args.size() == 2 && args[1] == QLatin1String("--tabs")) {
        Rig rig;
        firstTabDisplays(rig, true);
        return 0;
    }

    Rig rig;
    // First, while every tab but the first is still unbuilt.
    const FirstDisplay display = firstTabDisplays(rig);
    const int exchanges = 2000;
    exchangeOverheadMs(rig, 50); // warm-up
    const double overhead = exchangeOverheadMs(rig, exchanges);

    std::vector<double> totals;
    std::vector<double> gaps;
    deviceTabChain(rig, std::chrono::milliseconds(1)); // warm-up
    for (int round = 0; round < 21; ++round) {
        const ChainRun run = deviceTabChain(rig, std::chrono::milliseconds(1));
        totals.push_back(run.totalMs);
        gaps.push_back(run.worstGapMs);
    }
    const double chain = median(totals);
    const double worstGap = *std::max_element(gaps.begin(), gaps.end());
    const double wireMinimum = 5.0;

    const auto [window, bare] = measureStartups(5);

    std::printf("| measurement | value | goal | ratio |\n|---|---|---|---|\n");
    std::printf("| overhead per exchange (device answers at once, %d reads) | %.3f ms | < 0.1 ms "
                "| %.2f of the goal |\n",
                exchanges, overhead, overhead / 0.1);
    std::printf("| Device tab read chain, 5 exchanges at 1 ms (median of 21) | %.2f ms | <= 1.1 x "
                "%.0f ms | %.2f x the bus minimum |\n",
                chain, wireMinimum, chain / wireMinimum);
    std::printf("| longest UI-thread gap during the chain (worst of 21) | %.2f ms | < 16 ms | "
                "%.2f of the goal |\n",
                worstGap, worstGap / 16.0);
    std::printf("| first display of a tab not shown before (worst of 5 tabs: tab %d; %.2f ms of "
                "it on the window thread's processor time) | %.2f ms | < 16 ms | %.2f of the "
                "goal |\n",
                display.worstTab, display.worstCpuMs, display.worstMs, display.worstMs / 16.0);
    std::printf("| start-up, exec to the first frame (median of 5, interleaved) | %.0f ms | "
                "<= 1.5 x bare_window (%.0f ms) | %.2f x |\n",
                window.ms, bare.ms, window.ms / bare.ms);
    std::printf("| peak memory once shown and idle (median of 5) | %.1f MiB | <= 1.3 x "
                "bare_window (%.1f MiB) | %.2f x |\n",
                window.kib / 1024, bare.kib / 1024, window.kib / bare.kib);
    return 0;
}

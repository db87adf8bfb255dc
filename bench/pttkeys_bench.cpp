// SPDX-License-Identifier: GPL-3.0-or-later
// Measures what the tool costs on top of the device: the time each exchange
// adds, how close a tab's read chain comes to the bus minimum, the longest
// the window's thread is kept busy, and start-up time and peak memory
// against an empty window. Prints one Markdown table; scripts/bench.sh puts
// it in docs/benchmarks.md.
//
//   pttkeys_bench                 all measurements (starts itself for start-up)
//   pttkeys_bench --startup KIND  one start-up, KIND "window" or "bare";
//                                 prints "<milliseconds> <peak KiB>"
#include "app/application.h"
#include "controller/features/key_mode_config.h"
#include "controller/home_controller.h"
#include "controller/localization_service.h"
#include "controller/my_shared_pref.h"
#include "device/emulated_hid_backend.h"
#include "emulator/multi_button_device.h"
#include "ui/home/home_view.h"
#include "ui/theme/my_theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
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

long peakKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Rig {
    EmulatedHidBackend* backend = nullptr;
    std::unique_ptr<Application> app;

    explicit Rig(bool waitConnected = true) {
        auto owned = std::make_unique<EmulatedHidBackend>();
        backend = owned.get();
        emulator::EmulatedDevice device;
        device.firmware = std::make_shared<emulator::MultiButtonDevice>();
        backend->attach(std::move(device));
        app = std::make_unique<Application>(std::move(owned), std::make_unique<NoMonitor>());
        app->start();
        if (waitConnected)
            waitIdle();
    }
    HomeController& controller() { return app->controller(); }
    void waitIdle() {
        if (!QTest::qWaitFor([&] { return controller().isConnected() && controller().isIdle(); },
                             30000))
            fail("the emulated device did not connect");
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
            auto read = rig.controller().keyModeConfig().readKeyMode();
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

int startupChild(const QString& kind) {
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QWidget> bare;
    std::unique_ptr<Rig> rig;
    if (kind == QLatin1String("bare")) {
        bare = std::make_unique<QWidget>();
        bare->resize(1100, 760);
        bare->show();
        if (!QTest::qWaitForWindowExposed(bare.get()))
            fail("the bare window was not shown");
    } else {
        rig = std::make_unique<Rig>(false);
        if (!QTest::qWaitForWindowExposed(&rig->app->view()))
            fail("the window was not shown");
    }
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    // Memory is taken once the device is connected and its values shown.
    if (rig)
        rig->waitIdle();
    std::printf("%.1f %ld\n", ms, peakKib());
    return 0;
}

struct Startup {
    double ms;
    double kib;
};

Startup measureStartup(const QString& kind, int runs) {
    std::vector<double> times;
    std::vector<double> peaks;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--startup"), kind});
        child.waitForFinished(60000);
        const QStringList parts =
            QString::fromLatin1(child.readAllStandardOutput()).simplified().split(u' ');
        if (parts.size() == 2) {
            times.push_back(parts[0].toDouble());
            peaks.push_back(parts[1].toDouble());
        }
    }
    if (times.empty())
        return {0, 0};
    return {median(times), median(peaks)};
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
    if (args.size() == 3 && args[1] == QLatin1String("--startup"))
        return startupChild(args[2]);

    Rig rig;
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

    const Startup window = measureStartup(QStringLiteral("window"), 5);
    const Startup bare = measureStartup(QStringLiteral("bare"), 5);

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
    std::printf("| start-up to the shown window (median of 5) | %.0f ms | <= 1.5 x "
                "bare (%.0f ms) | %.2f x |\n",
                window.ms, bare.ms, bare.ms > 0 ? window.ms / bare.ms : 0.0);
    std::printf("| peak memory (median of 5) | %.0f MiB | <= 1.4 x bare (%.0f MiB) | %.2f x |\n",
                window.kib / 1024, bare.kib / 1024, bare.kib > 0 ? window.kib / bare.kib : 0.0);
    return 0;
}

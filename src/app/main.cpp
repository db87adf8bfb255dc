// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/command_line.h"
#include "app/doctor.h"
#include "controller/device_lock.h"
#include "controller/device_lock_places.h"
#include "controller/localization_service.h"
#include "controller/my_shared_pref.h"
#include "device/demo_backend.h"
#include "device/demo_state.h"
#include "device/hidapi_backend.h"
#include "ui/home/home_view.h"
#include "ui/theme/my_theme.h"

#include <QApplication>
#include <cstdio>

using namespace pttkeys;

namespace {

void nameTheApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("pttkeys"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PTTKEYS_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("pttkeys"));
}

} // namespace

int main(int argc, char** argv) {
    if (wantsDoctor(argc, argv)) {
        // No window: the doctor also runs where no display is reachable.
        QCoreApplication core(argc, argv);
        nameTheApplication();
        MySharedPref::init();
        LocalizationService::applyLocale(MySharedPref::getCurrentLocal());
        HidapiBackend backend;
        QTextStream out(stdout);
        return runDoctor(backend, out);
    }
    {
        // --help, --version and a bad command line are answered before any
        // window system is touched, so they work in a plain terminal or
        // over ssh, and a mistyped option is a usage error (2), not the
        // platform's abort where no display is reachable.
        QCoreApplication core(argc, argv);
        nameTheApplication();
        const CommandLine line =
            parseCommandLine(withoutWindowSystemOptions(QCoreApplication::arguments()));
        if (line.exitCode) {
            std::fputs(qPrintable(line.text), *line.exitCode == 0 ? stdout : stderr);
            return *line.exitCode;
        }
    }
    QApplication app(argc, argv);
    nameTheApplication();
    // Lets the desktop (Wayland in particular) pair the window with the
    // installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("org.pttkeys.pttkeys"));

    const CommandLine line = parseCommandLine(QApplication::arguments());
    if (line.exitCode) {
        std::fputs(qPrintable(line.text), *line.exitCode == 0 ? stdout : stderr);
        return *line.exitCode;
    }
    std::unique_ptr<HidBackend> backend;
    if (line.demo) {
        // The same emulated device the command line's --demo uses, in the
        // state the last run left it in.
        QString warning;
        const QString statePath = DemoState::defaultPath(*line.demo);
        deviceLocks::setDemoState(statePath);
        backend = makeDemoBackend(*line.demo, statePath, line.demoReset, &warning);
        if (!warning.isEmpty())
            std::fputs(qPrintable(QStringLiteral("pttkeys: %1\n").arg(warning)), stderr);
    } else {
        backend = std::make_unique<HidapiBackend>();
    }
    // One program per device, whoever runs it: the lock files live in a
    // folder every user shares. The demo's device is its state file.
    DeviceLock::setFolder(deviceLocks::sharedFolder());

    // The stored language decides the start-up language; it must be in
    // force before the controller translates its initial texts.
    MySharedPref::init();
    LocalizationService::applyLocale(MySharedPref::getCurrentLocal());
    MyTheme::apply(app);

    Application application(std::move(backend), HotplugMonitor::create());
    if (line.demo) {
        application.view().setDemo(true);
        application.simulateButtons();
    }
    application.start();
    return QApplication::exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/command_line.h"
#include "app/doctor.h"
#include "controller/device_lock.h"
#include "controller/localization_service.h"
#include "controller/my_shared_pref.h"
#include "device/demo_backend.h"
#include "device/hidapi_backend.h"
#include "ui/home/home_view.h"
#include "ui/theme/my_theme.h"

#include <QApplication>
#include <QStandardPaths>

using namespace pttkeys;

int main(int argc, char** argv) {
    if (wantsDoctor(argc, argv)) {
        // No window: the doctor also runs where no display is reachable.
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("pttkeys"));
        QCoreApplication::setOrganizationName(QStringLiteral("pttkeys"));
        MySharedPref::init();
        LocalizationService::applyLocale(MySharedPref::getCurrentLocal());
        HidapiBackend backend;
        QTextStream out(stdout);
        return runDoctor(backend, out);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pttkeys"));
    QApplication::setApplicationVersion(QStringLiteral(PTTKEYS_VERSION));
    QApplication::setOrganizationName(QStringLiteral("pttkeys"));
    // Lets the desktop (Wayland in particular) pair the window with the
    // installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("org.pttkeys.pttkeys"));

    const CommandLine line = parseCommandLine(QApplication::arguments());
    std::unique_ptr<HidBackend> backend;
    if (line.demo)
        backend = makeDemoBackend(*line.demo);
    else {
        backend = std::make_unique<HidapiBackend>();
        // One program per device: the lock files live in the runtime folder.
        DeviceLock::setFolder(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    }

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

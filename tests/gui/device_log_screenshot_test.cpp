// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"
#include "screenshot_folder.h"
#include "ui/dialogs/device_log_window.h"
#include "ui/dialogs/permission_dialog.h"
#include "ui/theme/my_theme.h"

#include <QAction>
#include <QDir>

namespace pttkeys::test {
namespace {

// Pictures of the device log after a key-mode save and of "Why can't I
// connect?" for a refused device, in English and Chinese, when
// PTTKEYS_SCREENSHOT_DIR names a folder.
TEST_F(HomeViewTest, ScreenshotsOfTheDeviceLogAndThePermissionDialog) {
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set PTTKEYS_SCREENSHOT_DIR to render the pictures";
    auto save = [&](QWidget* widget, const QString& name) {
        settle();
        savePicture(widget, folder, name);
    };
    auto trigger = [&](const char* entry) {
        auto* action = view_->findChild<QAction*>(QString::fromLatin1(entry));
        ASSERT_NE(action, nullptr) << entry;
        action->trigger();
    };

    for (const char* language : {"en", "zh"}) {
        const QString suffix = QStringLiteral("-%1").arg(QString::fromLatin1(language));
        start(QString::fromLatin1(language));
        auto firmware = emulated_->attachMultiButton();
        emulated_->scan();
        click("tabKeyConfig");
        ASSERT_TRUE(emulated_->waitIdle());
        trigger("deviceLogEntry");
        auto* log = view_->findChild<DeviceLogWindow*>();
        ASSERT_NE(log, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(log));
        click("keyModeRadio_2");
        click("keyModeSaveButton");
        ASSERT_TRUE(emulated_->waitIdle());
        log->resize(1000, 520);
        save(log, QStringLiteral("device-log") + suffix);
        log->close();

        firmware->setFaults({.denyOpen = true});
        emulated_->scan();
        trigger("permissionHelpEntry");
        auto* dialog = view_->findChild<PermissionDialog*>();
        ASSERT_NE(dialog, nullptr);
        save(dialog, QStringLiteral("permission-dialog") + suffix);
        dialog->close();
        view_.reset();
        emulated_.reset();
    }
    qApp->setStyleSheet(QString());
}

} // namespace
} // namespace pttkeys::test

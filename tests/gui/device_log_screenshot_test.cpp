// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_screenshot_fixture.h"
#include "ui/dialogs/device_log_window.h"
#include "ui/dialogs/permission_dialog.h"

namespace pttkeys::test {
namespace {

// Pictures of the device log after a key-mode save and of "Why can't I
// connect?" for a refused device, in English and Chinese.
TEST_F(HomeScreenshotTest, ScreenshotsOfTheDeviceLogAndThePermissionDialog) {
    for (const char* language : {"en", "zh"}) {
        auto firmware = connectIn(language);
        trigger("deviceLogEntry");
        auto* log = view_->findChild<DeviceLogWindow*>();
        ASSERT_NE(log, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(log));
        click("keyModeRadio_2");
        click("keyModeSaveButton");
        ASSERT_TRUE(emulated_->waitIdle());
        log->resize(1000, 520);
        save(log, QStringLiteral("device-log"));
        log->close();

        firmware->setFaults({.denyOpen = true});
        emulated_->scan();
        trigger("permissionHelpEntry");
        auto* dialog = view_->findChild<PermissionDialog*>();
        ASSERT_NE(dialog, nullptr);
        save(dialog, QStringLiteral("permission-dialog"));
        dialog->close();
        closeWindow();
    }
}

} // namespace
} // namespace pttkeys::test

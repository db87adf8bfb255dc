// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"
#include "ui/home/tabbed_body.h"
#include "ui/theme/my_styles.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QLabel>

namespace pttkeys::test {
namespace {

TEST_F(HomeViewTest, ADeviceThatStopsAnsweringIsShownAsSuchUntilItAnswersAgain) {
    start(QStringLiteral("en"));
    auto firmware = emulated_->attachMultiButton();
    emulated_->scan();
    auto* badge = view_->tabbedBody()->findChild<QLabel*>(QStringLiteral("connectionBadgeText"));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->text(), QStringLiteral("Device status: Connected"));

    struct Step {
        const char* what;
        bool silent;
        // How the device is reached: a read of its own, or a rescan.
        bool rescan;
        const char* badge;
        // What a save made afterwards tells.
        const char* toast;
        QColor color;
    } steps[] = {
        {"a read times out", true, false, "Device status: Not responding",
         "Sent, but the device did not answer!", MyStyles::failure()},
        {"the next good reply", false, false, "Device status: Connected",
         "Settings saved successfully!", MyStyles::success()},
        {"silent again", true, false, "Device status: Not responding",
         "Sent, but the device did not answer!", MyStyles::failure()},
        {"a scan finds it again", false, true, "Device status: Connected",
         "Settings saved successfully!", MyStyles::success()},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        firmware->setFaults({.silent = step.silent});
        if (step.rescan) {
            click("rescanButton");
        } else {
            // The identification read: the shortest reply wait there is.
            emulated_->run(controller().readKeyCount());
        }
        ASSERT_TRUE(emulated_->waitIdle());
        EXPECT_EQ(badge->text(), QString::fromLatin1(step.badge));

        // The store to flash is written all the same; only its toast
        // differs, as nothing confirms the device took it.
        firmware->clearReceived();
        click("saveFlashButton");
        ASSERT_TRUE(emulated_->waitIdle());
        EXPECT_EQ(EmulatedController::commands(*firmware),
                  (std::vector<std::pair<std::uint8_t, std::uint8_t>>{{0xAA, 0xB0}, {0xAA, 0xB0}}));
        const QString toast = QString::fromLatin1(step.toast);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return currentSnackBar() && currentSnackBar()->text() == toast; }));
        EXPECT_EQ(currentSnackBar()->color(), step.color);
    }
}

// A device whose every report fails to go out answers nothing either: the
// badge says so, and says "Connected" again once a reply comes.
TEST_F(HomeViewTest, ADeviceWhoseWritesAllFailIsNotResponding) {
    start(QStringLiteral("en"));
    auto firmware = emulated_->attachMultiButton();
    emulated_->scan();
    auto* badge = view_->tabbedBody()->findChild<QLabel*>(QStringLiteral("connectionBadgeText"));
    ASSERT_NE(badge, nullptr);
    firmware->setFaults({.failWrites = true});
    emulated_->run(controller().readKeyCount());
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_EQ(badge->text(), QStringLiteral("Device status: Not responding"));
    firmware->setFaults({});
    emulated_->run(controller().readKeyCount());
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_EQ(badge->text(), QStringLiteral("Device status: Connected"));
}

} // namespace
} // namespace pttkeys::test

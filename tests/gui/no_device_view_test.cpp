// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/device_lock.h"
#include "home_view_fixture.h"
#include "ui/dialogs/permission_dialog.h"
#include "ui/home/header_bar.h"
#include "ui/home/no_device_view.h"
#include "ui/home/tabbed_body.h"
#include "ui/theme/my_styles.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace pttkeys::test {
namespace {

// Puts a fake in place of the program start for one test.
struct FakeDemoLauncher {
    int launches = 0;
    bool succeeds = true;
    NoDeviceView::DemoLauncher saved = NoDeviceView::demoLauncher();
    FakeDemoLauncher() {
        NoDeviceView::demoLauncher() = [this] {
            ++launches;
            return succeeds;
        };
    }
    ~FakeDemoLauncher() { NoDeviceView::demoLauncher() = saved; }
};

// The legacy screen is built when it is first shown: none is not visible.
bool visible(const QWidget* widget) {
    return widget && widget->isVisible();
}

QString toastText() {
    return currentSnackBar() ? currentSnackBar()->text() : QString();
}

} // namespace

// A scan that finds nothing leaves no editable screen behind: the window
// says what to check and offers the three ways on, each reached with Tab.
TEST_F(HomeViewTest, WithNoDeviceTheWindowShowsWhatToCheckAndThreeWaysOn) {
    start(QStringLiteral("en"));
    // Built once a scan has found nothing, not before.
    EXPECT_EQ(view_->noDeviceView(), nullptr);
    emulated_->scan();
    settle();
    ASSERT_TRUE(view_->showsNoDeviceState());
    EXPECT_TRUE(find("noDeviceView")->isVisible());
    EXPECT_FALSE(view_->tabbedBody()->isVisible());
    EXPECT_FALSE(visible(view_->legacyBody()));
    EXPECT_EQ(find<QLabel>("noDeviceHeading")->text(), QStringLiteral("No device connected"));
    EXPECT_TRUE(find<QLabel>("noDeviceText")->text().contains(QStringLiteral("USB cable")));
    // The bar names no product and offers nothing that needs one.
    EXPECT_EQ(find<QLabel>("headerTitle")->text(), QStringLiteral("pttkeys"));
    for (const char* productAction :
         {"saveFlashButton", "readSettingsButton", "clearSelectionButton"})
        EXPECT_FALSE(find(productAction)->isVisible()) << productAction;
    EXPECT_TRUE(find("rescanButton")->isVisible());

    const char* chain[] = {"noDeviceRescan", "noDeviceHelp", "noDeviceDemo"};
    const QString names[] = {QStringLiteral("Rescan"), QStringLiteral("Why can't I connect?"),
                             QStringLiteral("Try the demo")};
    find(chain[0])->setFocus();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(chain[i]);
        auto* button = find<QPushButton>(chain[i]);
        ASSERT_TRUE(QTest::qWaitFor([button] { return button->hasFocus(); }));
        EXPECT_EQ(button->accessibleName(), names[i]);
        if (i < 2)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    // Rescan, from the keyboard, tells its outcome.
    find(chain[0])->setFocus();
    QTest::keyClick(find(chain[0]), Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([] { return toastText() == QStringLiteral("No device found"); }));
    EXPECT_EQ(currentSnackBar()->color(), MyStyles::failure());
    settle();

    // "Why can't I connect?" gives the steps to take when nothing is attached.
    click("noDeviceHelp");
    auto* dialog = view_->findChild<PermissionDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->text().contains(QStringLiteral("lsusb -d 7273:")));
    EXPECT_TRUE(dialog->text().contains(QStringLiteral("product id 8378 or 8377")));
    EXPECT_TRUE(dialog->text().contains(QStringLiteral("plug it in again")));
    dialog->close();

    // A device arrives: the rescan finds it and the panels come back.
    emulated_->attachMultiButton();
    click("noDeviceRescan");
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return toastText() == QStringLiteral("Found a device with 6 buttons."); }));
    settle();
    EXPECT_FALSE(view_->showsNoDeviceState());
    EXPECT_TRUE(view_->showsTabbedLayout());
    EXPECT_TRUE(view_->tabbedBody()->isVisible());
    EXPECT_NE(find<QLabel>("headerTitle")->text(), QStringLiteral("pttkeys"));
    EXPECT_TRUE(find("saveFlashButton")->isVisible());
}

// "Try the demo" starts the program again on the emulated device and closes
// this window; when the start fails, the window stays and says so.
TEST_F(HomeViewTest, TryTheDemoRestartsOnTheEmulatedDevice) {
    FakeDemoLauncher launcher;
    start(QStringLiteral("en"));
    emulated_->scan();
    settle();
    launcher.succeeds = false;
    click("noDeviceDemo");
    EXPECT_EQ(launcher.launches, 1);
    EXPECT_TRUE(view_->isVisible());
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return toastText() == QStringLiteral("The demo could not be started."); }));
    launcher.succeeds = true;
    click("noDeviceDemo");
    EXPECT_EQ(launcher.launches, 2);
    EXPECT_FALSE(view_->isVisible());
}

// Before the first scan ends, and after a product was chosen from the menu to
// look at its screen, the layouts show as before.
TEST_F(HomeViewTest, AChosenProductShowsItsLayoutWithoutADevice) {
    start(QStringLiteral("en"));
    EXPECT_FALSE(view_->showsNoDeviceState()) << "no scan has ended yet";
    emulated_->scan();
    settle();
    ASSERT_TRUE(view_->showsNoDeviceState());
    auto* entry = view_->findChild<QAction*>(QStringLiteral("productKeyProtocol"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    settle();
    EXPECT_FALSE(view_->showsNoDeviceState());
    EXPECT_TRUE(view_->showsTabbedLayout());
}

// The legacy layout (an older device's screen) makes way the same way.
TEST_F(HomeViewTest, TheLegacyScreenMakesWayForTheEmptyState) {
    start(QStringLiteral("zh"));
    EXPECT_FALSE(view_->showsTabbedLayout());
    EXPECT_TRUE(visible(view_->legacyBody()));
    emulated_->scan();
    settle();
    EXPECT_FALSE(visible(view_->legacyBody()));
    EXPECT_EQ(find<QLabel>("noDeviceHeading")->text(), QStringLiteral("未连接设备"));
    EXPECT_EQ(find<QPushButton>("noDeviceDemo")->text(), QStringLiteral("试用演示"));
}

// A device another program holds is named on the empty screen, which stays
// until that program lets go (no fading toast, no "connect the cable"); the
// next scan then opens it.
TEST_F(HomeViewTest, ADeviceHeldElsewhereIsNamedUntilItIsFree) {
    QTemporaryDir locks;
    DeviceLock::setFolder(locks.path());
    const auto noLocksAfterwards = qScopeGuard([] { DeviceLock::setFolder(QString()); });
    start(QStringLiteral("en"));
    emulated_->attachMultiButton();
    const auto found = emulated_->backend().enumerate(0x7273, 0x8378);
    const auto config = std::find_if(found.begin(), found.end(), [](const HidInterfaceInfo& i) {
        return i.usagePage == 0xFF00;
    });
    ASSERT_NE(config, found.end());
    auto other = std::make_unique<DeviceLock>();
    ASSERT_EQ(other->acquire(QString::fromStdString(config->path)), std::nullopt);
    emulated_->scan();
    settle();
    ASSERT_TRUE(view_->showsNoDeviceState());
    const QString holder = QStringLiteral("%1 (pid %2)")
                               .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
                               .arg(QCoreApplication::applicationPid());
    EXPECT_EQ(find<QLabel>("noDeviceHeading")->text(),
              QStringLiteral("The device is in use by ") + holder);
    EXPECT_TRUE(find<QLabel>("noDeviceText")->text().contains(QStringLiteral("lets go")));

    other.reset();
    emulated_->scan();
    settle();
    EXPECT_TRUE(view_->showsTabbedLayout());
}

} // namespace pttkeys::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "controller/device_link.h"
#include "controller/home_controller.h"
#include "controller/localization_service.h"
#include "controller/my_shared_pref.h"
#include "device/device_manager.h"
#include "device/emulated_hid_backend.h"
#include "emulator/legacy_device.h"
#include "emulator/multi_button_device.h"
#include "support/emulated_controller.h"
#include "ui/home/home_view.h"
#include "ui/home/tabbed_body.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pttkeys;

namespace {

class QuietMonitor : public HotplugMonitor {
public:
    bool isRunning() const override { return false; }
};

enum class Attached { nothing, multiButton, legacy };

// The application as main() starts it, over the emulator, with the language
// preference in a temp file: what it builds from its start to the first
// identified device.
class LazyScreensTest : public ::testing::TestWithParam<Attached> {
protected:
    void SetUp() override {
        ASSERT_TRUE(prefsDir_.isValid());
        MySharedPref::init(std::make_unique<QSettings>(
            prefsDir_.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat));
        LocalizationService::applyLocale(MySharedPref::getCurrentLocal());
        DeviceManager::instance().reset();
        auto backend = std::make_unique<EmulatedHidBackend>();
        emulator::EmulatedDevice device;
        if (GetParam() == Attached::multiButton)
            device.firmware = std::make_shared<emulator::MultiButtonDevice>();
        if (GetParam() == Attached::legacy)
            device.firmware = std::make_shared<emulator::LegacyDevice>();
        if (device.firmware)
            backend->attach(std::move(device));
        app_ = std::make_unique<Application>(std::move(backend), std::make_unique<QuietMonitor>(),
                                             test::EmulatedController::fastTiming());
    }
    void TearDown() override {
        EXPECT_TRUE(QTest::qWaitFor([this] { return controller().isIdle(); }, 15000));
        app_.reset();
        MySharedPref::close();
    }
    HomeController& controller() { return app_->controller(); }
    HomeView& view() { return app_->view(); }
    bool firstScanDone() {
        return QTest::qWaitFor(
            [this] { return controller().scanCount() > 0 && controller().isIdle(); }, 15000);
    }

    QTemporaryDir prefsDir_;
    std::unique_ptr<Application> app_;
};

TEST_P(LazyScreensTest, TheLegacyScreenIsBuiltOnlyWhenALegacyLayoutIsShown) {
    app_->start();
    // Until the first scan has answered, neither layout is shown or built.
    EXPECT_FALSE(view().showsTabbedLayout());
    EXPECT_FALSE(view().showsLegacyLayout());
    EXPECT_EQ(view().legacyBody(), nullptr);
    EXPECT_EQ(view().tabbedBody()->panel(0), nullptr);
    ASSERT_TRUE(firstScanDone());

    if (GetParam() == Attached::multiButton) {
        ASSERT_TRUE(view().showsTabbedLayout());
        EXPECT_NE(view().tabbedBody()->panel(0), nullptr);
        EXPECT_EQ(view().legacyBody(), nullptr);
        // The product menu's legacy entry asks for the legacy screen.
        controller().chooseProduct(1);
        EXPECT_TRUE(view().showsLegacyLayout());
        EXPECT_NE(view().legacyBody(), nullptr);
    } else if (GetParam() == Attached::legacy) {
        EXPECT_TRUE(view().showsLegacyLayout());
        EXPECT_NE(view().legacyBody(), nullptr);
        EXPECT_EQ(view().tabbedBody()->panel(0), nullptr);
    } else {
        // Nothing attached: the empty state, and no screen built behind it.
        EXPECT_TRUE(view().showsNoDeviceState());
        EXPECT_EQ(view().legacyBody(), nullptr);
        EXPECT_EQ(view().tabbedBody()->panel(0), nullptr);
    }
}

// A product chosen from the menu before the first scan has answered is
// shown at once.
TEST_P(LazyScreensTest, AMenuChoiceDuringTheFirstScanIsShownAtOnce) {
    app_->start();
    controller().chooseProduct(GetParam() == Attached::legacy ? 1 : 6);
    if (GetParam() == Attached::legacy)
        EXPECT_TRUE(view().showsLegacyLayout());
    else
        EXPECT_TRUE(view().showsTabbedLayout());
    ASSERT_TRUE(firstScanDone());
}

INSTANTIATE_TEST_SUITE_P(Devices, LazyScreensTest,
                         ::testing::Values(Attached::nothing, Attached::multiButton,
                                           Attached::legacy));

} // namespace

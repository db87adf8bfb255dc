// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "controller/device_link.h"
#include "controller/home_controller.h"
#include "controller/localization_service.h"
#include "controller/my_shared_pref.h"
#include "device/device_manager.h"
#include "device/emulated_hid_backend.h"
#include "emulator/multi_button_device.h"
#include "support/emulated_controller.h"
#include "ui/home/home_view.h"

#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pttkeys;

namespace {

// Stands in for the operating system's monitor: the test says what changed.
class FakeHotplugMonitor : public HotplugMonitor {
public:
    bool isRunning() const override { return true; }
    void report(EventType kind, int value, std::optional<std::uint16_t> vendor) {
        emit deviceChanged({kind, value, vendor});
    }
};

constexpr std::uint16_t kOurVendor = 0x7273;

// The application object as main() builds it, over the emulator and the
// fake monitor, with the language preference in a temp file.
class HotplugWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prefsDir_.isValid());
        MySharedPref::init(std::make_unique<QSettings>(
            prefsDir_.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat));
        LocalizationService::applyLocale(MySharedPref::getCurrentLocal());
        DeviceManager::instance().reset();
        auto backend = std::make_unique<EmulatedHidBackend>();
        backend_ = backend.get();
        emulator::EmulatedDevice device;
        device.firmware = firmware_;
        backend_->attach(std::move(device));
        auto monitor = std::make_unique<FakeHotplugMonitor>();
        monitor_ = monitor.get();
        app_ = std::make_unique<Application>(std::move(backend), std::move(monitor),
                                             test::EmulatedController::fastTiming());
        app_->start();
    }
    void TearDown() override {
        EXPECT_TRUE(QTest::qWaitFor([this] { return controller().isIdle(); }, 15000));
        app_.reset();
        MySharedPref::close();
    }

    HomeController& controller() { return app_->controller(); }
    QString badge() {
        auto* text = app_->view().findChild<QLabel*>(QStringLiteral("connectionBadgeText"));
        return text ? text->text() : QString();
    }
    bool waitForBadge(const QString& expected) {
        return QTest::qWaitFor([&] { return badge() == expected; }, 15000);
    }
    int identificationReads() {
        int reads = 0;
        for (const auto& frame : firmware_->receivedFrames())
            reads += frame[2] == 0xBB && (frame[3] == 0x01 || frame[3] == 0x02);
        return reads;
    }

    QTemporaryDir prefsDir_;
    std::shared_ptr<emulator::MultiButtonDevice> firmware_ =
        std::make_shared<emulator::MultiButtonDevice>();
    EmulatedHidBackend* backend_ = nullptr;
    FakeHotplugMonitor* monitor_ = nullptr;
    std::unique_ptr<Application> app_;
};

} // namespace

TEST_F(HotplugWiringTest, UnplugAndPlugReachTheBadgeThroughTheRealWiring) {
    EXPECT_TRUE(app_->monitor().isRunning());
    ASSERT_TRUE(waitForBadge(QStringLiteral("Device status: Connected"))) << badge().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([this] { return controller().isIdle(); }, 15000));

    backend_->detach(0);
    monitor_->report(EventType::remove, 1, std::nullopt);
    ASSERT_TRUE(waitForBadge(QStringLiteral("Device status: Not connected")))
        << badge().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([this] { return controller().isIdle(); }, 15000));

    firmware_->clearReceived();
    backend_->reattach(0);
    monitor_->report(EventType::add, 2, kOurVendor);
    ASSERT_TRUE(waitForBadge(QStringLiteral("Device status: Connected"))) << badge().toStdString();
    EXPECT_EQ(identificationReads(), 2) << "the 0x01 and 0x02 reads identify it again";
}

TEST_F(HotplugWiringTest, AnotherVendorsDeviceArrivingChangesNothing) {
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return controller().scanCount() == 1 && controller().isIdle(); }, 15000));
    controller().switchKey(2);
    controller().changeTab(5);
    ASSERT_TRUE(QTest::qWaitFor([this] { return controller().isIdle(); }, 15000));

    // Passed on, it would wait the hot-plug delay (the controller would not
    // be idle) and then reset the button and tab with a scan.
    monitor_->report(EventType::add, 3, std::uint16_t{0x046D});
    EXPECT_TRUE(controller().isIdle());
    EXPECT_EQ(controller().scanCount(), 1);
    EXPECT_EQ(controller().currentButton(), 2);
    EXPECT_EQ(controller().selectedTab(), 5);

    const struct {
        HotplugChange change;
        bool passes;
    } cases[] = {
        {{EventType::add, 1, kOurVendor}, true},
        {{EventType::add, 1, std::uint16_t{0x046D}}, false},
        {{EventType::add, 1, std::nullopt}, true},
        {{EventType::remove, 1, std::uint16_t{0x046D}}, true},
        {{EventType::remove, 1, std::nullopt}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Application::concernsUs(c.change), c.passes);
}

TEST_F(HotplugWiringTest, AStormOfEventsEndsInTheRightStateWithFewScans) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller().isIdle(); }, 15000));
    const int scansBefore = controller().scanCount();
    // 1,000 events in 20 bursts: the device flickers in and out within each
    // burst, as a loose connector makes it do; the event loop runs between
    // bursts only.
    constexpr int kBursts = 20;
    constexpr int kPerBurst = 50;
    int sequence = 10;
    bool attached = true;
    for (int burst = 0; burst < kBursts; ++burst) {
        for (int i = 0; i < kPerBurst; ++i) {
            attached = !attached;
            if (attached) {
                backend_->reattach(0);
                monitor_->report(EventType::add, ++sequence, kOurVendor);
            } else {
                backend_->detach(0);
                monitor_->report(EventType::remove, ++sequence, std::nullopt);
            }
        }
        // The last burst leaves the device unplugged.
        if (burst == kBursts - 1 && attached) {
            attached = false;
            backend_->detach(0);
            monitor_->report(EventType::remove, ++sequence, std::nullopt);
        }
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller().isIdle(); }, 60000));
    EXPECT_EQ(badge(), QStringLiteral("Device status: Not connected"));
    EXPECT_FALSE(controller().isConnected());
    // Requests that arrive while a scan runs fold into one more scan. A
    // burst's removals start a scan at once (one more folds in); its
    // additions' delayed scans come due together a moment later (one, and
    // one folded) -- or fold into the first two when the machine is quick.
    // Never one scan per event.
    const int scans = controller().scanCount() - scansBefore;
    RecordProperty("scans", scans);
    EXPECT_LE(scans, 4 * kBursts + 2);

    // And it is found again after the storm.
    backend_->reattach(0);
    monitor_->report(EventType::add, ++sequence, kOurVendor);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return badge() == QStringLiteral("Device status: Connected"); }, 15000));
}

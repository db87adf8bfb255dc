// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/device_manager.h"
#include "support/emulated_controller.h"
#include "support/log_capture.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;
using Commands = std::vector<std::pair<std::uint8_t, std::uint8_t>>;

// The log capture is set up before the scan, so it holds the lines the identification writes. The
// command list is compared whole and in order, so an extra, missing or swapped exchange fails too.
TEST(Scan, IdentifiesAMultiButtonDeviceWithItsFirstExchanges) {
    EmulatedController rig;
    auto firmware = rig.attachMultiButton();
    LogCapture log;
    rig.scan();

    // 0x01 read, the key-mode read it starts, 0x02 read, the scan's own key-mode read.
    EXPECT_EQ(EmulatedController::commands(*firmware),
              (Commands{{0xBB, 0x01}, {0xBB, 0x10}, {0xBB, 0x02}, {0xBB, 0x10}}));
    // Frame 1 is the first key-mode read (0xBB, 0x10) of the list above; byte 4 holds the button
    // it asks about.
    EXPECT_EQ(firmware->receivedFrames()[1][4], 0x00) << "button 0 goes out as 0";
    // 6 marks the multi-button path. A controller that has found nothing holds 5, so this value
    // shows that the reply was taken.
    EXPECT_EQ(rig->productType(), 6);
    EXPECT_EQ(rig->keyCount(), 6);
    EXPECT_EQ(rig->macroLen(), 8);
    EXPECT_EQ(rig->productTitle(), QStringLiteral("Key Settings"));
    EXPECT_FALSE(rig->showAllButtons());
    EXPECT_TRUE(rig->isConnected());
    EXPECT_FALSE(rig->noDevice());
    EXPECT_TRUE(log.contains(QStringLiteral("0x01: model=0x20 keys=6")));
    EXPECT_TRUE(log.contains(QStringLiteral("macroLen:8")));
}

// Each usage page stands for one interface of the same device, and the last number of the path is
// its index: with {0x0001, 0xFF00} the vendor page is at index 1, so "emulator:0:1" is opened.
// Without a vendor page the scan settles for the first interface, index 0.
TEST(Scan, ChoosesTheConfigurationInterface) {
    struct Case {
        const char* name;
        std::vector<std::uint16_t> usagePages;
        const char* path;
        const char* logged;
    } cases[] = {
        {"vendor page second", {0x0001, 0xFF00}, "emulator:0:1", "device: usagePage=0xff00"},
        {"no vendor page", {0x0001, 0x000C}, "emulator:0:0", "device: usagePage=0x1"},
    };
    for (const Case& c : cases) {
        EmulatedController rig;
        rig.attachMultiButton({}, c.usagePages);
        LogCapture log;
        rig.scan();
        // The next line dereferences the device, so a missing one has to end the test here.
        ASSERT_TRUE(rig->deviceLink().hidDevice()) << c.name;
        EXPECT_EQ(rig->deviceLink().hidDevice()->info().path, c.path) << c.name;
        EXPECT_TRUE(log.contains(QString::fromLatin1(c.logged))) << c.name;
    }
}

TEST(Scan, FallsBackToTheOlderProductIdOnlyWhenNeeded) {
    {
        EmulatedController rig;
        rig.attachMultiButton();
        rig.scan();
        // The whole list is compared: one entry proves that 0x8377 was not even asked for once
        // 0x8378 had found a device.
        EXPECT_EQ(rig.backend().enumeratedProductIds(), (std::vector<std::uint16_t>{0x8378}));
    }
    {
        EmulatedController rig;
        rig.attachMultiButton({}, {0xFF00}, 0x8377);
        rig.scan();
        EXPECT_EQ(rig.backend().enumeratedProductIds(),
                  (std::vector<std::uint16_t>{0x8378, 0x8377}));
        EXPECT_TRUE(rig->isConnected());
    }
}

TEST(Scan, NothingAttachedSendsNothingAndShowsNotConnected) {
    EmulatedController rig;
    rig.scan();
    EXPECT_FALSE(rig->deviceLink().hidDevice());
    EXPECT_FALSE(rig->isConnected());
    EXPECT_TRUE(rig->noDevice());
    EXPECT_EQ(rig->productType(), 5);
}

TEST(Scan, RescanReopensAndIdentifiesAgain) {
    EmulatedController rig;
    auto firmware = rig.attachMultiButton();
    rig.scan();
    // Without this the list would hold the first scan's four commands as well, and could not show
    // that the second scan sent its own.
    firmware->clearReceived();
    rig.scan();
    EXPECT_EQ(EmulatedController::commands(*firmware),
              (Commands{{0xBB, 0x01}, {0xBB, 0x10}, {0xBB, 0x02}, {0xBB, 0x10}}));
    EXPECT_TRUE(rig->isConnected());
}

TEST(Scan, DetachedDeviceIsClearedByTheNextScan) {
    EmulatedController rig;
    rig.attachMultiButton();
    rig.scan();
    // No hotplug event goes with the detach, so the second scan has to notice by itself that the
    // device is gone.
    rig.backend().detach(0);
    rig.scan();
    EXPECT_FALSE(rig->deviceLink().hidDevice());
    EXPECT_FALSE(rig->isConnected());
    EXPECT_TRUE(rig->noDevice());
}

TEST(Scan, OtherModelKeepsTheProductTypeAndTakesTheKeyCount) {
    EmulatedController rig;
    emulator::MultiButtonConfig config;
    config.model = 0x21;
    config.buttonCount = 3;
    auto firmware = rig.attachMultiButton(config);
    rig.scan();
    // Only the key count comes from this reply: model 0x21 leaves the type at its starting 5,
    // while the count becomes 3.
    EXPECT_EQ(rig->productType(), 5);
    EXPECT_EQ(rig->keyCount(), 3);
    // The legacy path follows: no 0x02 read, no key-mode read.
    for (const auto& [dir, code] : EmulatedController::commands(*firmware))
        EXPECT_FALSE(dir == 0xBB && code == 0x02);
}

TEST(Scan, LegacyDeviceAfterAMultiButtonDeviceIsStillDrivenAsMultiButton) {
    EmulatedController rig;
    rig.attachMultiButton();
    rig.scan();
    rig.backend().detach(0);
    auto legacy = rig.attachLegacy();
    rig.scan();
    // The type outlives the device that set it: the first scan made it 6, and neither the detach
    // nor the legacy device puts it back to 5. The 0x02 read below follows from that, as the path
    // for type 5 does not send it.
    EXPECT_EQ(rig->productType(), 6);
    const auto commands = EmulatedController::commands(*legacy);
    ASSERT_GE(commands.size(), 2u);
    EXPECT_EQ(commands[1], (std::pair<std::uint8_t, std::uint8_t>{0xBB, 0x02}));
}

TEST(Scan, UnopenableDeviceToastsAndEndsByItsPath) {
    // On the multi-button path the scan still counts the device as found; on
    // the legacy path the reopen's close fails and the scan gives up.
    struct Case {
        int productType;
        bool connected;
    } cases[] = {{6, true}, {5, false}};
    for (const Case& c : cases) {
        EmulatedController rig;
        auto firmware = rig.attachMultiButton();
        emulator::Faults faults;
        faults.failOpen = true;
        firmware->setFaults(faults);
        // A device that cannot be opened sends no reply to set the type, so the test sets it to
        // choose the path.
        rig->productType.set(c.productType);
        QStringList toasts;
        QObject::connect(&rig.controller(), &HomeController::toastRequested,
                         [&](const QString& text, ToastKind) { toasts << text; });
        LogCapture log;
        rig.scan();
        EXPECT_TRUE(firmware->received().empty()) << c.productType;
        EXPECT_TRUE(toasts.contains(QStringLiteral("Opening device failed!"))) << c.productType;
        EXPECT_EQ(rig->isConnected(), c.connected) << c.productType;
        EXPECT_EQ(rig->noDevice(), !c.connected) << c.productType;
        EXPECT_EQ(log.contains(QStringLiteral("connect: Device is not open.")), !c.connected);
    }
}

// An event that repeats the one before it adds no scan, so two adds of 5 give one. A removal in
// between makes the same add count again: add, remove, add gives three.
TEST(Hotplug, ScansAsTheEventsSay) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> calls;
        int scans;
    } cases[] = {
        {"two identical adds", {{"device_added", 5}, {"device_added", 5}}, 1},
        {"add, remove, add", {{"device_added", 5}, {"device_removed", 5}, {"device_added", 5}}, 3},
    };
    for (const Case& c : cases) {
        EmulatedController rig;
        // The manager is shared by the whole process. The second case begins with the same add the
        // first one ended with, which must not pass for a repeat.
        DeviceManager::instance().reset();
        rig->onReady();
        ASSERT_TRUE(rig.waitIdle());
        // Taken once idle, so that the scan started by onReady is not counted among those the
        // events cause.
        const int before = rig->scanCount();
        for (const auto& [method, value] : c.calls)
            DeviceManager::instance().handleCall(QString::fromLatin1(method), value);
        // Idle counts the delayed scans too.
        ASSERT_TRUE(rig.waitIdle());
        EXPECT_EQ(rig->scanCount() - before, c.scans) << c.name;
    }
}

namespace {

// A controller listening for hotplug events, idle after its first scan; a
// new device gets `delay` before it is scanned.
std::unique_ptr<EmulatedController> hotplugRig(std::chrono::milliseconds delay) {
    Timing timing = EmulatedController::fastTiming();
    timing.hotplugDelay = delay;
    auto rig = std::make_unique<EmulatedController>(timing);
    DeviceManager::instance().reset();
    rig->controller().onReady();
    // ASSERT_TRUE returns without a value, so it cannot stand in a function that returns the rig.
    EXPECT_TRUE(rig->waitIdle());
    return rig;
}

} // namespace

TEST(Hotplug, RemovalScansAtOnceAndArrivalAfterTheDelay) {
    // A new device enumerates its interfaces for two seconds before it is
    // scanned; the test shortens that wait and checks it is kept.
    EXPECT_EQ(Timing{}.hotplugDelay, std::chrono::seconds(2));
    {
        // With an arrival delay longer than any test, a removal's scan that
        // is done by the time the rig is idle cannot have waited for it.
        auto rig = hotplugRig(std::chrono::hours(1));
        const int before = rig->controller().scanCount();
        // No arrival of 11 came before this; the removal is scanned for all the same.
        DeviceManager::instance().handleCall(QStringLiteral("device_removed"), 11);
        ASSERT_TRUE(rig->waitIdle());
        EXPECT_EQ(rig->controller().scanCount() - before, 1);
    }
    const std::chrono::milliseconds delay(300);
    auto rig = hotplugRig(delay);
    HomeController& controller = rig->controller();
    const int before = controller.scanCount();
    // Attached only after the first scan is over, so the connection checked at the end can come
    // only from the scan the arrival causes.
    rig->attachMultiButton();
    QElapsedTimer sinceArrival;
    // Started before the event is handed over: a later start could measure less than 300 ms
    // although the delay was kept.
    sinceArrival.start();
    DeviceManager::instance().handleCall(QStringLiteral("device_added"), 12);
    EXPECT_FALSE(controller.isConnected());
    // The wait runs the event loop, which a delayed scan may need to start. It ends soon after the
    // count rises, with 10 seconds as the limit for a scan that never comes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller.scanCount() > before; }, 10000));
    // Compared in nanoseconds, as whole milliseconds would cut 300.9 down to 300 and blur the
    // limit. Only the lower bound is checked, since a busy machine may scan later.
    EXPECT_GE(sinceArrival.nsecsElapsed(), std::chrono::nanoseconds(delay).count())
        << "the new device was scanned before its delay was over";
    // A higher count does not say that the scan has finished, so the connection is checked only
    // once the rig is idle. By then a second scan for the same arrival would show in the count
    // too.
    ASSERT_TRUE(rig->waitIdle());
    EXPECT_EQ(controller.scanCount() - before, 1);
    EXPECT_TRUE(controller.isConnected());
}

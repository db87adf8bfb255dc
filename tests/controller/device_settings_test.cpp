// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/connected_device.h"
#include "support/emulated_controller.h"
#include "support/log_capture.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

using namespace pttkeys;
using namespace pttkeys::test;
using Commands = std::vector<std::pair<std::uint8_t, std::uint8_t>>;

namespace {

using Connected = ConnectedDevice;

} // namespace

TEST(DeviceSettings, DeviceTabReadsFillTheFields) {
    emulator::MultiButtonConfig config;
    config.btAddress = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};
    Connected device(config);
    auto settings = device.firmware->working();
    settings.blePower = 12; // out of range on the device side
    settings.bleName = "Desk PTT";
    settings.autoShutdownSeconds = 300;
    device.firmware->setWorking(settings);
    LogCapture log;

    // Choosing the tab reads the key mode first, then the four parameters.
    device.rig->changeTab(5);
    ASSERT_TRUE(device.rig.waitIdle());
    EXPECT_EQ(EmulatedController::commands(*device.firmware),
              (Commands{{0xBB, 0x10}, {0xBB, 0x03}, {0xBB, 0x1F}, {0xBB, 0x20}, {0xBB, 0x1C}}));
    EXPECT_EQ(device.rig->deviceSettings().btAddress(), QStringLiteral("12:34:56:78:9A:BC"));
    EXPECT_EQ(device.rig->deviceSettings().blePower(), 10);
    EXPECT_EQ(device.rig->deviceSettings().bleName(), QStringLiteral("Desk PTT"));
    EXPECT_EQ(device.rig->deviceSettings().autoShutdown(), 300);
    for (const char* line :
         {"BT addr: 12:34:56:78:9A:BC", "BLE power: 10", "BLE name: Desk PTT", "0x1Cr: val=300"})
        EXPECT_TRUE(log.contains(QString::fromLatin1(line))) << line;
}

// What a tab or a button asks for goes out before the window has followed:
// the device answers while the new tab is laid out and painted. No event is
// handled here until the frames are in, so they reached the device from the
// I/O thread alone.
TEST(DeviceSettings, ReadsGoOutWithoutWaitingForTheEventLoop) {
    struct Case {
        const char* name;
        std::function<void(HomeController&)> act;
        std::size_t frames;
    } cases[] = {
        {"Device tab", [](HomeController& home) { home.changeTab(5); }, 5},
        {"another button", [](HomeController& home) { home.switchKey(2); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Connected device;
        c.act(device.rig.controller());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (device.firmware->received().size() < c.frames &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(device.firmware->received().size(), c.frames);
        ASSERT_TRUE(device.rig.waitIdle());
    }
}

TEST(DeviceSettings, FailedReadsKeepTheFieldsAndLogWithTheirTag) {
    emulator::MultiButtonConfig config;
    config.btAddress = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    Connected device(config);
    auto settings = device.firmware->working();
    settings.bleName = "kept";
    device.firmware->setWorking(settings);
    // What the device reported while it still answered.
    ASSERT_TRUE(device.rig.run(device.rig->deviceSettings().readBtAddress()));
    ASSERT_TRUE(device.rig.run(device.rig->deviceSettings().readBleName()));
    device.firmware->setFaults({.failWrites = true});
    LogCapture log;
    int updates = 0;
    QObject::connect(&device.rig->deviceSettings(), &Feature::changed, [&] { ++updates; });

    EXPECT_FALSE(device.rig.run(device.rig->deviceSettings().readBtAddress()));
    EXPECT_FALSE(device.rig.run(device.rig->deviceSettings().readBlePower()));
    EXPECT_FALSE(device.rig.run(device.rig->deviceSettings().readBleName()));
    EXPECT_FALSE(device.rig.run(device.rig->deviceSettings().readAutoShutdown()));
    EXPECT_EQ(device.rig->deviceSettings().btAddress(), QStringLiteral("AA:AA:AA:AA:AA:AA"));
    EXPECT_EQ(device.rig->deviceSettings().bleName(), QStringLiteral("kept"));
    for (const char* tag : {"0x03: ", "0x1Fr: ", "0x20r: ", "0x1Cr: "})
        EXPECT_TRUE(log.anyStartsWith(QString::fromLatin1(tag))) << tag;
    // Nothing changed, so nothing is told.
    EXPECT_EQ(updates, 0);
}

TEST(DeviceSettings, WritesReachTheDeviceClampedAndTwice) {
    Connected device;
    LogCapture log;
    device.rig->deviceSettings().setBlePower(7);
    EXPECT_TRUE(device.rig.run(device.rig->deviceSettings().writeBlePower()));
    EXPECT_TRUE(
        device.rig.run(device.rig->deviceSettings().writeBleName(QStringLiteral("Caf\u00e9 PTT"))));

    const struct {
        const char* typed;
        std::uint8_t high;
        std::uint8_t low;
    } shutdowns[] = {{"300", 0x01, 0x2C}, {"70000", 0xFF, 0xFF}, {"-5", 0, 0}, {"abc", 0, 0}};
    for (const auto& s : shutdowns) {
        SCOPED_TRACE(s.typed);
        device.firmware->clearReceived();
        device.rig->deviceSettings().setAutoShutdownFromText(QString::fromLatin1(s.typed));
        EXPECT_TRUE(device.rig.run(device.rig->deviceSettings().writeAutoShutdown()));
        const auto frames = device.firmware->received();
        ASSERT_EQ(frames.size(), 2u);
        // The 6-byte frame goes out padded to the full report.
        emulator::Bytes expected{4, 0x72, 0x73, 0xAA, 0x1C, s.high, s.low};
        expected.resize(65, 0);
        EXPECT_EQ(frames[0], expected);
        EXPECT_EQ(frames[1], frames[0]);
    }
    EXPECT_EQ(device.rig->deviceSettings().autoShutdown(), 0) << "letters count as 0";

    EXPECT_EQ(device.firmware->working().blePower, 7);
    // The device stores ASCII: é does not reach it.
    EXPECT_EQ(device.firmware->working().bleName, "Caf PTT");
    EXPECT_EQ(device.rig->deviceSettings().bleName(), QStringLiteral("Caf\u00e9 PTT"))
        << "keeps what was typed";
    EXPECT_TRUE(log.contains(QStringLiteral("BLE power: written 7")));
    EXPECT_TRUE(log.contains(QStringLiteral("BLE name: written Caf\u00e9 PTT")));
}

TEST(DeviceSettings, PanelSavesRestartOnlyAfterASuccessfulWrite) {
    Connected device;
    device.rig->deviceSettings().setBlePower(3);
    EXPECT_TRUE(device.rig.run(device.rig->deviceSettings().saveBlePowerAndRestart()));
    EXPECT_EQ(EmulatedController::commands(*device.firmware),
              (Commands{{0xAA, 0x1F}, {0xAA, 0x1F}, {0xAA, 0xE1}, {0xAA, 0xE1}}));
    // The device stores the power as it is written: the restart keeps it.
    EXPECT_EQ(device.firmware->working().blePower, 3);

    device.firmware->clearReceived();
    device.firmware->setFaults({.failWrites = true});
    LogCapture log;
    EXPECT_FALSE(device.rig.run(device.rig->deviceSettings().saveBleNameAndRestart()));
    EXPECT_TRUE(log.anyStartsWith(QStringLiteral("0x20w: ")));
    EXPECT_FALSE(log.anyStartsWith(QStringLiteral("0xE1")));
}

TEST(DeviceSettings, ShutdownAndRestartAreSentTwice) {
    Connected device;
    LogCapture log;
    EXPECT_TRUE(device.rig.run(device.rig->deviceSettings().restartDevice()));
    EXPECT_TRUE(device.rig.run(device.rig->deviceSettings().shutdownDevice()));
    EXPECT_EQ(EmulatedController::commands(*device.firmware),
              (Commands{{0xAA, 0xE1}, {0xAA, 0xE1}, {0xAA, 0xE2}, {0xAA, 0xE2}}));
    // Restart is a 4-byte frame, written as the full report.
    const emulator::Bytes restart = device.firmware->received()[0];
    ASSERT_EQ(restart.size(), 65u);
    EXPECT_TRUE(std::all_of(restart.begin() + 5, restart.end(), [](auto b) { return b == 0; }));
    EXPECT_TRUE(log.contains(QStringLiteral("0xE2: shutdown sent")));
    EXPECT_FALSE(device.firmware->isPoweredOn());
}

TEST(DeviceSettings, RestartWithoutADeviceIsQueuedAndShowsNoToast) {
    EmulatedController rig;
    LogCapture log;
    int toasts = 0;
    QObject::connect(&rig.controller(), &HomeController::toastRequested, [&] { ++toasts; });
    EXPECT_FALSE(rig.run(rig->deviceSettings().restartDevice()));
    EXPECT_TRUE(log.anyStartsWith(QStringLiteral("HID: ")));
    EXPECT_EQ(toasts, 0);
}

TEST(FactoryReset, ConfirmedResetToastsAndReadsTheVisibleTabAgain) {
    Connected device;
    auto settings = device.firmware->working();
    settings.bleName = "Old";
    device.firmware->setWorking(settings);
    device.rig->selectedTab.set(5);
    ASSERT_TRUE(device.rig.run(device.rig->deviceSettings().readBleName()));
    ASSERT_EQ(device.rig->deviceSettings().bleName(), QStringLiteral("Old"));
    device.firmware->clearReceived();

    LogCapture log;
    EXPECT_TRUE(device.rig.run(device.rig->deviceSettings().factoryReset()));
    ASSERT_TRUE(device.rig.waitIdle(std::chrono::seconds(20)));
    ASSERT_EQ(device.toasts.size(), 1u);
    EXPECT_EQ(device.toasts[0].first, QStringLiteral("Factory reset successful!"));
    EXPECT_EQ(device.toasts[0].second, ToastKind::success);

    // The reset, twice; then what the visible Device tab shows, through this
    // device's own reads: its key mode, address, power, name and shutdown
    // time. Not the older devices' key read (AA 01), which it never answers.
    EXPECT_EQ(EmulatedController::commands(*device.firmware), (Commands{{0xAA, 0xB1},
                                                                        {0xAA, 0xB1},
                                                                        {0xBB, 0x10},
                                                                        {0xBB, 0x03},
                                                                        {0xBB, 0x1F},
                                                                        {0xBB, 0x20},
                                                                        {0xBB, 0x1C}}));
    EXPECT_EQ(device.rig->deviceSettings().bleName(),
              QString::fromStdString(device.firmware->working().bleName));
    // No read waited for a reply that never came, and the handle was not
    // closed and opened again.
    EXPECT_FALSE(log.anyStartsWith(QStringLiteral("gs: ")));
    EXPECT_TRUE(device.rig->isConnected());
}

TEST(FactoryReset, AConfirmationOfEachCopyIsNotTakenForTheFollowUpReadsReply) {
    Connected device;
    // This firmware confirms both copies of the reset; the second
    // confirmation still waits when the follow-up reads start.
    device.firmware->setFaults({.answerEveryCopy = true});
    auto settings = device.firmware->working();
    settings.bleName = "Old";
    device.firmware->setWorking(settings);
    device.rig->selectedTab.set(5);
    ASSERT_TRUE(device.rig.run(device.rig->deviceSettings().readBleName()));
    ASSERT_EQ(device.rig->deviceSettings().bleName(), QStringLiteral("Old"));
    device.firmware->clearReceived();
    LogCapture log;

    EXPECT_TRUE(device.rig.run(device.rig->deviceSettings().factoryReset()));
    ASSERT_TRUE(device.rig.waitIdle(std::chrono::seconds(20)));
    ASSERT_EQ(device.toasts.size(), 1u);
    EXPECT_EQ(device.toasts[0].second, ToastKind::success);
    // No follow-up read took the second confirmation for its reply: every
    // read got its own.
    for (const QString& line : log.lines()) {
        EXPECT_FALSE(line.contains(QLatin1String("fail"), Qt::CaseInsensitive) ||
                     line.contains(QLatin1String("unexpected")) ||
                     line.startsWith(QLatin1String("HID: ")))
            << line.toStdString();
    }
    EXPECT_TRUE(log.anyStartsWith(QStringLiteral("0x10r: mode=")));
    EXPECT_EQ(device.rig->deviceSettings().bleName(),
              QString::fromStdString(device.firmware->working().bleName));
    EXPECT_TRUE(device.rig->isConnected());
}

TEST(FactoryReset, AnyOtherReplyCountsAsFailed) {
    struct Case {
        const char* name;
        emulator::Faults faults;
        emulator::Bytes injected;
    } cases[] = {
        // The read direction is what every other reply carries, but not this one.
        {"read direction",
         {.silent = true},
         [] {
             emulator::Bytes r(64, 0);
             r[0] = 4, r[3] = 0xBB, r[4] = 0xB1;
             return r;
         }()},
        {"bad status", {.badStatus = true}, {}},
        {"write refused", {.failWrites = true}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Connected device;
        device.firmware->setFaults(c.faults);
        if (!c.injected.empty())
            device.rig.backend().injectInputReport(0, c.injected);
        EXPECT_FALSE(device.rig.run(device.rig->deviceSettings().factoryReset()));
        ASSERT_EQ(device.toasts.size(), 1u);
        EXPECT_EQ(device.toasts[0].first, QStringLiteral("Factory reset failed!"));
        EXPECT_EQ(device.toasts[0].second, ToastKind::failure);
    }
}

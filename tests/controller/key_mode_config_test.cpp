// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/decimal_text.h"
#include "support/connected_device.h"
#include "support/emulated_controller.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;
using Commands = std::vector<std::pair<std::uint8_t, std::uint8_t>>;

namespace {

constexpr std::pair<std::uint8_t, std::uint8_t> kModeWrite{0xAA, 0x10};
constexpr std::pair<std::uint8_t, std::uint8_t> kIntervalWrite{0xAA, 0x11};
constexpr std::pair<std::uint8_t, std::uint8_t> kCountWrite{0xAA, 0x12};
constexpr std::pair<std::uint8_t, std::uint8_t> kStore{0xAA, 0xB0};
// Which device this is, asked once before the first loop value is written:
// the tool keeps what it wrote per device.
constexpr std::pair<std::uint8_t, std::uint8_t> kAddressRead{0xBB, 0x03};

using Connected = ConnectedDevice;

} // namespace

TEST(KeyModeSave, SendsOnlyWhatTheModeUsesThenStoresTwice) {
    struct Case {
        int mode;
        Commands sent;
    } cases[] = {
        {0, {kModeWrite, kModeWrite, kStore, kStore}},
        {1, {kModeWrite, kModeWrite, kStore, kStore}},
        {2, {kModeWrite, kModeWrite, kAddressRead, kIntervalWrite, kCountWrite, kStore, kStore}},
        {3, {kModeWrite, kModeWrite, kAddressRead, kIntervalWrite, kStore, kStore}},
        // A mode the device reported outside 0..3 goes back as it came; being
        // above 1 it also takes the interval.
        {7, {kModeWrite, kModeWrite, kAddressRead, kIntervalWrite, kStore, kStore}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Connected device;
        device.rig->currentButton.set(4);
        device.rig->keyModeConfig().setKeyMode(c.mode);
        device.rig->keyModeConfig().setMacroLoopInterval(4294967295LL);
        device.rig->keyModeConfig().setMacroLoopCount(3);
        LogCapture log;
        EXPECT_TRUE(device.rig.run(device.rig->keyModeConfig().saveKeyModeConfig()));
        EXPECT_EQ(EmulatedController::commands(*device.firmware), c.sent);

        const auto frames = device.firmware->receivedFrames();
        EXPECT_EQ(frames[0][4], 4);
        EXPECT_EQ(frames[0][5], c.mode);
        EXPECT_EQ(device.firmware->flash().buttons[4].keyMode, c.mode) << "stored in flash";
        if (c.mode > 1) {
            EXPECT_EQ(device.firmware->flash().buttons[4].loopInterval, 4294967295u);
        }
        if (c.mode == 2) {
            EXPECT_EQ(device.firmware->flash().buttons[4].loopCount, 3u);
        }
        EXPECT_TRUE(log.contains(QStringLiteral("0xB0: saving...")));
        EXPECT_TRUE(log.contains(QStringLiteral("0xB0: done")));
    }
}

TEST(KeyModeSave, ReportsFailureWhenTheDeviceRefusesWrites) {
    Connected device;
    device.rig->keyModeConfig().setKeyMode(2);
    device.firmware->setFaults({.failWrites = true});
    LogCapture log;
    EXPECT_FALSE(device.rig.run(device.rig->keyModeConfig().saveKeyModeConfig()));
    EXPECT_TRUE(log.anyStartsWith(QStringLiteral("0x10w: Failed to write 7 bytes")));
    // The sequence stops at the first failed step.
    EXPECT_FALSE(log.anyStartsWith(QStringLiteral("0x11w")));
    EXPECT_FALSE(log.contains(QStringLiteral("0xB0: saving...")));

    EXPECT_FALSE(device.rig.run(device.rig->deviceSettings().saveSettings()));
    EXPECT_TRUE(log.anyStartsWith(QStringLiteral("0xB0: Failed to write 65 bytes")));
    EXPECT_FALSE(log.contains(QStringLiteral("0xB0: done")));
}

TEST(KeyModeSave, NothingIsSentWithoutADevice) {
    EmulatedController rig;
    EXPECT_FALSE(rig.run(rig->keyModeConfig().saveKeyModeConfig()));
    EXPECT_FALSE(rig.run(rig->deviceSettings().saveSettings()));
}

TEST(KeyModeRead, KeepsAnyModeByteAndIgnoresRejectedReplies) {
    Connected device;
    auto settings = device.firmware->working();
    settings.buttons[0].keyMode = 7;
    device.firmware->setWorking(settings);
    EXPECT_TRUE(device.rig.run(device.rig->keyModeConfig().readKeyMode(0)));
    EXPECT_EQ(device.rig->keyModeConfig().keyMode(), 7);

    const emulator::Faults rejected[] = {{.badStatus = true}, {.wrongCommand = true}};
    for (const emulator::Faults& faults : rejected) {
        device.firmware->setFaults(faults);
        settings.buttons[0].keyMode = 3;
        device.firmware->setWorking(settings);
        EXPECT_FALSE(device.rig.run(device.rig->keyModeConfig().readKeyMode(0)));
        EXPECT_EQ(device.rig->keyModeConfig().keyMode(), 7);
    }
}

TEST(LoopSettings, ClampTheValueAndRewriteTheTextWhenEditingEnds) {
    EmulatedController rig;
    struct Case {
        const char* typed;
        const char* interval;
        const char* count;
    } cases[] = {
        {"", "100", "1"},
        {"abc", "100", "1"},
        {"250", "250", "250"},
        {"-5", "0", "1"},
        {"0", "0", "1"},
        {"4294967296", "4294967295", "4294967295"},
        {"99999999999999999999999", "4294967295", "4294967295"},
        {" 42 ", "42", "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        KeyModeConfig& config = rig->keyModeConfig();
        config.setMacroLoopIntervalFromText(QString::fromLatin1(c.typed));
        config.setMacroLoopCountFromText(QString::fromLatin1(c.typed));
        EXPECT_EQ(config.macroLoopIntervalText->text(), QString::fromLatin1(c.typed))
            << "kept while typing";
        EXPECT_EQ(config.macroLoopCountText->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(QString::number(config.macroLoopInterval()), QString::fromLatin1(c.interval));
        EXPECT_EQ(QString::number(config.macroLoopCount()), QString::fromLatin1(c.count));
        config.finishLoopTextEditing();
        EXPECT_EQ(config.macroLoopIntervalText->text(), QString::fromLatin1(c.interval));
        EXPECT_EQ(config.macroLoopCountText->text(), QString::fromLatin1(c.count));
    }
}

TEST(LoopSettings, DecimalTextReading) {
    EXPECT_EQ(parseDecimal(QStringLiteral("+12")), 12);
    EXPECT_EQ(parseDecimal(QStringLiteral("-0")), 0);
    EXPECT_FALSE(parseDecimal(QStringLiteral("-")));
    EXPECT_FALSE(parseDecimal(QStringLiteral("1.5")));
    EXPECT_FALSE(parseDecimal(QStringLiteral("1 2")));
    EXPECT_FALSE(parseDecimal(QStringLiteral("\u0661\u0662"))) << "only ASCII digits";
}

TEST(KeyModeNames, AreTheFourLabelKeysInModeOrder) {
    EXPECT_EQ(KeyModeConfig::keyModeNames(),
              (QStringList{"Mode 0: No Send", "Mode 1: Press/Release Macro",
                           "Mode 2: Release Loop (Counted)", "Mode 3: Toggle Press Loop"}));
}

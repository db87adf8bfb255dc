// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/decimal_text.h"
#include "controller/features/key_mode_config.h"
#include "controller/home_controller.h"
#include "controller/tab.h"
#include "support/connected_device.h"
#include "support/emulated_controller.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;
using Commands = std::vector<std::pair<std::uint8_t, std::uint8_t>>;

namespace {

// Each pair holds bytes 2 and 3 of a frame: 0xAA for a write or 0xBB for a read, then the command
// number.
constexpr std::pair<std::uint8_t, std::uint8_t> kModeWrite{0xAA, 0x10};
constexpr std::pair<std::uint8_t, std::uint8_t> kIntervalWrite{0xAA, 0x11};
constexpr std::pair<std::uint8_t, std::uint8_t> kCountWrite{0xAA, 0x12};
constexpr std::pair<std::uint8_t, std::uint8_t> kStore{0xAA, 0xB0};
// Which device this is, asked once before the first loop value is written:
// the tool keeps what it wrote per device.
constexpr std::pair<std::uint8_t, std::uint8_t> kAddressRead{0xBB, 0x03};
constexpr std::pair<std::uint8_t, std::uint8_t> kModeRead{0xBB, 0x10};

using Connected = ConnectedDevice;

} // namespace

// Without a loop edit a save sends what the mode uses; a loop value the
// person edited goes out whatever the mode, so no edit is thrown away.
TEST(KeyModeSave, SendsWhatTheModeUsesAndEveryEditedLoopValueThenStoresTwice) {
    // Without loop edits, mode 2 sends interval and count, modes 3 and 7 the interval alone, and
    // modes 0 and 1 neither. With loop edits both values go out in each mode listed. The mode
    // itself is written twice, and the save ends by reading it back.
    struct Case {
        int mode;
        bool loopsEdited;
        Commands sent;
    } cases[] = {
        {0, false, {kModeWrite, kModeWrite, kStore, kStore, kModeRead}},
        {1, false, {kModeWrite, kModeWrite, kStore, kStore, kModeRead}},
        {2,
         false,
         {kModeWrite, kModeWrite, kAddressRead, kIntervalWrite, kCountWrite, kStore, kStore,
          kModeRead}},
        {3,
         false,
         {kModeWrite, kModeWrite, kAddressRead, kIntervalWrite, kStore, kStore, kModeRead}},
        // A mode the device reported outside 0..3 goes back as it came; being
        // above 1 it also takes the interval.
        {7,
         false,
         {kModeWrite, kModeWrite, kAddressRead, kIntervalWrite, kStore, kStore, kModeRead}},
        {0,
         true,
         {kModeWrite, kModeWrite, kAddressRead, kIntervalWrite, kCountWrite, kStore, kStore,
          kModeRead}},
        {1,
         true,
         {kModeWrite, kModeWrite, kAddressRead, kIntervalWrite, kCountWrite, kStore, kStore,
          kModeRead}},
        {2,
         true,
         {kModeWrite, kModeWrite, kAddressRead, kIntervalWrite, kCountWrite, kStore, kStore,
          kModeRead}},
        {3,
         true,
         {kModeWrite, kModeWrite, kAddressRead, kIntervalWrite, kCountWrite, kStore, kStore,
          kModeRead}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.loopsEdited ? ", edited" : ""));
        Connected device;
        KeyModeConfig& config = device.rig->keyModeConfig();
        // A button other than 0, so that a save which ignored the current button would show in
        // byte 4 of the frame and in the flash.
        device.rig->currentButton.set(4);
        config.setKeyMode(c.mode);
        if (c.loopsEdited) {
            // The largest unsigned 32-bit value. It does not fit a signed 32-bit integer, so a
            // narrower type anywhere on the way to the flash would change it.
            config.setMacroLoopInterval(4294967295LL);
            config.setMacroLoopCount(3);
        }
        LogCapture log;
        EXPECT_TRUE(device.rig.run(config.saveKeyModeConfig()));
        EXPECT_EQ(EmulatedController::commands(*device.firmware), c.sent);

        const auto frames = device.firmware->receivedFrames();
        // The first frame is the mode write: byte 4 is the button and byte 5 the mode, which goes
        // out as set even when it is 7.
        EXPECT_EQ(frames[0][4], 4);
        EXPECT_EQ(frames[0][5], c.mode);
        // Kept in a local because stored, below, refers into it.
        const auto flash = device.firmware->flash();
        const auto& stored = flash.buttons[4];
        EXPECT_EQ(stored.keyMode, c.mode) << "stored in flash";
        if (c.loopsEdited) {
            EXPECT_EQ(stored.loopInterval, 4294967295u);
            EXPECT_EQ(stored.loopCount, 3u);
            // Kept as what this tool wrote, not dropped back to the defaults.
            EXPECT_EQ(config.macroLoopInterval(), 4294967295LL);
            EXPECT_EQ(config.macroLoopCount(), 3);
            // The sequence reads back the mode but neither loop value, so what the tool remembers
            // having written is what it can show after the save.
            EXPECT_EQ(config.writtenInterval(4), 4294967295LL);
            EXPECT_EQ(config.writtenCount(4), 3);
        }
        // Holds for the cases without loop edits too: the mode set above was an edit, and the save
        // has to clear it.
        EXPECT_FALSE(config.hasEdits(4)) << "everything written is stored";
        EXPECT_TRUE(log.contains(QStringLiteral("0xB0: saving...")));
        EXPECT_TRUE(log.contains(QStringLiteral("0xB0: done")));
    }
}

// A mode chosen on the screen works on the device at once but is not
// stored: it stays an edit, marked as applied, until a save stores it.
TEST(KeyModeChoice, IsSentAtOnceAndStaysAnEditUntilStored) {
    Connected device;
    KeyModeConfig& config = device.rig->keyModeConfig();
    HomeController& home = device.rig.controller();
    home.currentButton.set(1);
    // Button 1 has to start with a stored mode other than 0, or choosing 0 below would change
    // nothing and leave no edit to test.
    ASSERT_EQ(device.firmware->flash().buttons[1].keyMode, 1);

    EXPECT_TRUE(device.rig.run(config.applyKeyMode(0)));
    // Applying sends the same double mode write as a save but no store command, which is why
    // working settings and flash differ below.
    EXPECT_EQ(EmulatedController::commands(*device.firmware), (Commands{kModeWrite, kModeWrite}));
    EXPECT_EQ(device.firmware->working().buttons[1].keyMode, 0) << "the device tries it";
    EXPECT_EQ(device.firmware->flash().buttons[1].keyMode, 1) << "not stored";
    EXPECT_TRUE(home.hasUnsavedEdits(1));
    EXPECT_TRUE(home.anyUnsavedEdits()) << "closing asks";
    EXPECT_TRUE(home.tabHasUnsavedEdits(static_cast<int>(Tab::keyConfig)));
    // Unsaved and applied are separate answers: the edit still counts as unsaved, although the
    // device already works with it.
    EXPECT_TRUE(home.editsAppliedNotStored(1));
    EXPECT_TRUE(home.tabEditsAppliedNotStored(static_cast<int>(Tab::keyConfig)));

    // A loop value typed beside it is an edit the device has not seen.
    config.setMacroLoopInterval(300);
    // The applied mark covers the button as a whole, so a single value the device has not received
    // takes it away, even with the mode still applied.
    EXPECT_FALSE(home.editsAppliedNotStored(1));

    device.firmware->clearReceived();
    // Stores both edits. The interval of 300 reaches the flash although mode 0 does not use it,
    // because an edited loop value is sent whatever the mode.
    EXPECT_TRUE(device.rig.run(home.saveAllEdits()));
    EXPECT_EQ(device.firmware->flash().buttons[1].keyMode, 0);
    EXPECT_EQ(device.firmware->flash().buttons[1].loopInterval, 300u);
    EXPECT_FALSE(home.anyUnsavedEdits());
    EXPECT_FALSE(home.editsAppliedNotStored(1));
}

// Choosing the mode the device holds again leaves nothing to store.
TEST(KeyModeChoice, TheModeTheDeviceHoldsIsNoEdit) {
    Connected device;
    KeyModeConfig& config = device.rig->keyModeConfig();
    // The read comes first so that the controller knows the device's mode. An applied mode is no
    // edit only when it equals that known value.
    ASSERT_TRUE(device.rig.run(config.readKeyMode(0)));
    EXPECT_TRUE(device.rig.run(config.applyKeyMode(config.keyMode())));
    EXPECT_FALSE(device.rig->hasUnsavedEdits(0));
}

TEST(KeyModeSave, ReportsFailureWhenTheDeviceRefusesWrites) {
    Connected device;
    // Mode 2 normally sends interval and count after the mode, so a missing 0x11w entry shows that
    // the sequence stopped and not that the step was never due.
    device.rig->keyModeConfig().setKeyMode(2);
    device.firmware->setFaults({.failWrites = true});
    LogCapture log;
    EXPECT_FALSE(device.rig.run(device.rig->keyModeConfig().saveKeyModeConfig()));
    EXPECT_TRUE(log.anyStartsWith(QStringLiteral("0x10w: Failed to write 7 bytes")));
    // The sequence stops at the first failed step.
    EXPECT_FALSE(log.anyStartsWith(QStringLiteral("0x11w")));
    EXPECT_FALSE(log.contains(QStringLiteral("0xB0: saving...")));

    // Storing alone has no write in front of it, so here the 0xB0 step itself is reached and
    // fails. The log still holds the entries of the save above.
    EXPECT_FALSE(device.rig.run(device.rig->deviceSettings().saveSettings()));
    EXPECT_TRUE(log.anyStartsWith(QStringLiteral("0xB0: Failed to write 65 bytes")));
    EXPECT_FALSE(log.contains(QStringLiteral("0xB0: done")));
}

TEST(KeyModeSave, NothingIsSentWithoutADevice) {
    EmulatedController rig;
    // With no device both tasks have to finish and give false, so a caller is not left waiting for
    // a reply.
    EXPECT_FALSE(rig.run(rig->keyModeConfig().saveKeyModeConfig()));
    EXPECT_FALSE(rig.run(rig->deviceSettings().saveSettings()));
}

TEST(KeyModeRead, KeepsAnyModeByteAndIgnoresRejectedReplies) {
    Connected device;
    // This copy is used again in the loop below, where the device's mode changes once more.
    auto settings = device.firmware->working();
    settings.buttons[0].keyMode = 7;
    device.firmware->setWorking(settings);
    EXPECT_TRUE(device.rig.run(device.rig->keyModeConfig().readKeyMode(0)));
    EXPECT_EQ(device.rig->keyModeConfig().keyMode(), 7);

    const emulator::Faults rejected[] = {{.badStatus = true}, {.wrongCommand = true}};
    for (const emulator::Faults& faults : rejected) {
        device.firmware->setFaults(faults);
        // The device now holds 3 while the controller has read 7. If a rejected reply were taken
        // over, the mode shown would change to 3.
        settings.buttons[0].keyMode = 3;
        device.firmware->setWorking(settings);
        EXPECT_FALSE(device.rig.run(device.rig->keyModeConfig().readKeyMode(0)));
        EXPECT_EQ(device.rig->keyModeConfig().keyMode(), 7);
    }
}

TEST(LoopSettings, ClampTheValueAndRewriteTheTextWhenEditingEnds) {
    EmulatedController rig;
    // The same text goes into both fields, whose lower limits differ: "-5" gives interval 0 but
    // count 1. Text that is no number gives the defaults 100 and 1. A number too long even for 64
    // bits still counts as a number and ends at the upper limit 4294967295.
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
        // The number is already limited while the field still shows the typed text: after "-5" the
        // interval is 0 and its text is still "-5". Rewriting the text this early would disturb
        // the typing.
        EXPECT_EQ(QString::number(config.macroLoopInterval()), QString::fromLatin1(c.interval));
        EXPECT_EQ(QString::number(config.macroLoopCount()), QString::fromLatin1(c.count));
        // The end of editing writes the kept numbers back into both fields, so " 42 " becomes "42"
        // and an empty interval field becomes "100".
        config.finishLoopTextEditing();
        EXPECT_EQ(config.macroLoopIntervalText->text(), QString::fromLatin1(c.interval));
        EXPECT_EQ(config.macroLoopCountText->text(), QString::fromLatin1(c.count));
    }
}

TEST(LoopSettings, DecimalTextReading) {
    // A leading sign is accepted, but a sign alone, a fraction or a space between digits gives no
    // value. No value is not the same as 0, which "-0" does give.
    EXPECT_EQ(parseDecimal(QStringLiteral("+12")), 12);
    EXPECT_EQ(parseDecimal(QStringLiteral("-0")), 0);
    EXPECT_FALSE(parseDecimal(QStringLiteral("-")));
    EXPECT_FALSE(parseDecimal(QStringLiteral("1.5")));
    EXPECT_FALSE(parseDecimal(QStringLiteral("1 2")));
    // These are the Arabic-Indic digits one and two. Unicode counts them as digits, so a general
    // digit test would let them through.
    EXPECT_FALSE(parseDecimal(QStringLiteral("\u0661\u0662"))) << "only ASCII digits";
}

TEST(KeyModeNames, AreTheFourLabelKeysInModeOrder) {
    // A name's place in the list is its mode number, so a new order would label the modes wrongly.
    EXPECT_EQ(KeyModeConfig::keyModeNames(),
              (QStringList{"Mode 0: No Send", "Mode 1: Press/Release Macro",
                           "Mode 2: Release Loop (Counted)", "Mode 3: Toggle Press Loop"}));
}

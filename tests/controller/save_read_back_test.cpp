// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/key_lighting.h"
#include "controller/features/key_mode_config.h"
#include "controller/features/macro_config.h"
#include "controller/home_controller.h"
#include "controller/profile/profile_transfer.h"
#include "support/altering_devices.h"
#include "support/connected_device.h"
#include "support/sample_profile.h"

#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;
using Commands = std::vector<std::pair<std::uint8_t, std::uint8_t>>;

namespace {

constexpr std::pair<std::uint8_t, std::uint8_t> kStore{0xAA, 0xB0};

// The commands after the last store to flash: the read-back.
Commands afterStore(const emulator::MultiButtonDevice& firmware) {
    const Commands all = EmulatedController::commands(firmware);
    const auto last = std::find(all.rbegin(), all.rend(), kStore);
    return Commands(last.base(), all.end());
}

// Two steps in the press list of the current button, read first.
void editTwoSteps(ConnectedDevice& device, int button) {
    HomeController& home = device.rig.controller();
    home.currentButton.set(button);
    ASSERT_TRUE(device.rig.run(home.macroConfig().readMacroData(button)));
    home.macroConfig().replaceMacroEntries(
        {protocol::MacroEntry(0, protocol::kReportKeyboard, 8, 10, {0, 0, 4, 0, 0, 0, 0, 0}),
         protocol::MacroEntry(1, protocol::kReportKeyboard, 8, 20, {0, 0, 0, 0, 0, 0, 0, 0})},
        {});
}

QString failures(const ConnectedDevice& device) {
    QStringList texts;
    for (const auto& [text, kind] : device.toasts)
        if (kind == ToastKind::failure)
            texts << text;
    return texts.join(QLatin1Char('|'));
}

} // namespace

// A device that keeps nothing it is told: each save's read-back names the
// button, the setting and both values, and the edit and its mark stay.
TEST(SaveReadBack, ADeviceThatKeepsNothingIsToldAndTheEditStays) {
    struct Case {
        const char* what;
        std::function<void(ConnectedDevice&)> edit;
        std::function<QCoro::Task<bool>(HomeController&)> save;
        const char* message;
    } cases[] = {
        {"lighting",
         [](ConnectedDevice& d) {
             d.rig->currentButton.set(2);
             // Read first, as the tab does: only the colour is an edit.
             KeyLighting& lighting = d.rig->keyLighting();
             ASSERT_TRUE(d.rig.run(lighting.readRgbMode(2)));
             ASSERT_TRUE(d.rig.run(lighting.getRgbSetting(2)));
             ASSERT_TRUE(d.rig.run(lighting.readRgbBrightness(2)));
             ASSERT_TRUE(d.rig.run(lighting.readRgbDelay(2)));
             lighting.setRgbColor(RgbColor::fromBytes({0x11, 0x22, 0x33}));
         },
         [](HomeController& h) { return h.keyLighting().saveRgbSettings(); },
         "Key 2 colour: written #112233, the device reports #FFFFFF"},
        {"work mode",
         [](ConnectedDevice& d) {
             d.rig->currentButton.set(1);
             d.rig->keyModeConfig().setKeyMode(3);
         },
         [](HomeController& h) { return h.keyModeConfig().saveKeyModeConfig(); },
         "Key 1 work mode: written 3, the device reports 1"},
        {"macro", [](ConnectedDevice& d) { editTwoSteps(d, 0); },
         [](HomeController& h) { return h.macroConfig().saveMacroData(); },
         "Key 0 press macro, step 1: the device reports another step than was written\n"
         "Key 0 press macro, step 2: the device reports another step than was written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConnectedDevice device;
        c.edit(device);
        device.firmware->setFaults({.ignoreWrites = true});
        const int button = device.rig->currentButton();
        ASSERT_TRUE(device.rig->hasUnsavedEdits(button));
        EXPECT_FALSE(device.rig.run(c.save(device.rig.controller())));
        EXPECT_EQ(failures(device).toStdString(), c.message);
        EXPECT_EQ(device.rig->readBackDifferencesTold(), 1);
        EXPECT_TRUE(device.rig->hasUnsavedEdits(button)) << "the edit and its mark stay";
        for (const auto& [text, kind] : device.toasts)
            EXPECT_NE(kind, ToastKind::success) << text.toStdString();
    }
}

// A device that keeps what it is told: no message, and after the save's own
// frames and the store only the reads of what was written.
TEST(SaveReadBack, ADeviceThatKeepsItGetsOnlyTheReadsAfterTheStore) {
    ConnectedDevice device;
    HomeController& home = device.rig.controller();
    home.currentButton.set(2);
    home.keyLighting().setRgbColor(RgbColor::fromBytes({0x11, 0x22, 0x33}));
    EXPECT_TRUE(device.rig.run(home.keyLighting().saveRgbSettings()));
    EXPECT_EQ(EmulatedController::commands(*device.firmware), (Commands{{0xAA, 0x14},
                                                                        {0xAA, 0x15},
                                                                        {0xAA, 0x1B},
                                                                        {0xAA, 0x16},
                                                                        kStore,
                                                                        kStore,
                                                                        {0xBB, 0x14},
                                                                        {0xBB, 0x15},
                                                                        {0xBB, 0x1B},
                                                                        {0xBB, 0x16}}));
    EXPECT_TRUE(device.toasts.empty());
    EXPECT_FALSE(home.hasUnsavedEdits(2));

    // The loop values cannot be read: only the mode is asked back.
    device.firmware->clearReceived();
    home.keyModeConfig().setKeyMode(2);
    home.keyModeConfig().setMacroLoopInterval(300);
    EXPECT_TRUE(device.rig.run(home.keyModeConfig().saveKeyModeConfig()));
    EXPECT_EQ(afterStore(*device.firmware), (Commands{{0xBB, 0x10}}));
    EXPECT_TRUE(device.toasts.empty());
}

// The window's save and the command line's apply compare with one function:
// a macro step the device changed is found by both.
TEST(SaveReadBack, TheWindowAndApplyFindTheSameChangedStep) {
    ConnectedDevice device(std::make_shared<MacroStepAlteringDevice>(1, 1));
    editTwoSteps(device, 1);
    EXPECT_FALSE(device.rig.run(device.rig->macroConfig().saveMacroData()));
    EXPECT_EQ(failures(device).toStdString(),
              "Key 1 press macro, step 2: the device reports another step than was written");

    ProfileTransfer transfer(device.rig.controller());
    const auto applied = device.rig.run(transfer.apply(sampleProfile()));
    EXPECT_EQ(applied.outcome, ProfileTransfer::Outcome::differs);
    ASSERT_EQ(applied.differences.size(), 1);
    EXPECT_TRUE(
        applied.differences.front().startsWith(QStringLiteral("buttons[1].pressMacro[1]:")));
}

// Save all writes every edit of every button and panel, stores once, and
// reads back once; what the device did not take stays an edit.
TEST(SaveAll, WritesEveryEditThenStoresOnce) {
    ConnectedDevice device;
    HomeController& home = device.rig.controller();
    home.currentButton.set(1);
    ASSERT_TRUE(device.rig.run(home.keyModeConfig().applyKeyMode(0)));
    home.keyLighting().setRgbBrightness(3);
    editTwoSteps(device, 0);
    device.firmware->clearReceived();

    EXPECT_TRUE(device.rig.run(home.saveAllEdits()));
    const Commands sent = EmulatedController::commands(*device.firmware);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), kStore), 2) << "one store, sent twice";
    EXPECT_FALSE(home.anyUnsavedEdits());
    EXPECT_EQ(device.firmware->flash().buttons[1].keyMode, 0);
    EXPECT_EQ(device.firmware->flash().buttons[1].lighting.brightness, 3);
    EXPECT_EQ(device.firmware->flash().buttons[0].macroSlots[0].reportId, 6);
    EXPECT_TRUE(device.toasts.empty());

    // On a device that keeps nothing, every edit stays and the message names
    // each difference.
    home.currentButton.set(3);
    home.keyLighting().setRgbColor(RgbColor::fromBytes({0x11, 0x22, 0x33}));
    device.firmware->setFaults({.ignoreWrites = true});
    ASSERT_TRUE(device.rig.run(home.keyModeConfig().applyKeyMode(2)));
    EXPECT_FALSE(device.rig.run(home.saveAllEdits()));
    EXPECT_TRUE(home.hasUnsavedEdits(3));
    EXPECT_TRUE(failures(device).contains(QStringLiteral("Key 3 work mode: written 2")));
    EXPECT_TRUE(failures(device).contains(QStringLiteral("Key 3 colour: written #112233")));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/connected_device.h"
#include "support/emulated_controller.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;

namespace {

using Settings = emulator::MultiButtonSettings;

struct ReadCase {
    const char* name;
    // What the device holds that the screen does not show yet.
    std::function<void(Settings&)> change;
    std::function<Feature&(HomeController&)> feature;
    std::function<QCoro::Task<bool>(HomeController&)> read;
};

} // namespace

// A read that brings a value the screen does not show yet tells the feature's
// panel exactly once; the same value read again tells nothing.
TEST(FeatureChanges, AReadThatChangesAValueTellsOnce) {
    const ReadCase cases[] = {
        {"Bluetooth address", [](Settings&) {},
         [](HomeController& c) -> Feature& { return c.deviceSettings(); },
         [](HomeController& c) { return c.deviceSettings().readBtAddress(); }},
        {"BLE power", [](Settings& s) { s.blePower = 7; },
         [](HomeController& c) -> Feature& { return c.deviceSettings(); },
         [](HomeController& c) { return c.deviceSettings().readBlePower(); }},
        {"BLE name", [](Settings& s) { s.bleName = "Desk PTT"; },
         [](HomeController& c) -> Feature& { return c.deviceSettings(); },
         [](HomeController& c) { return c.deviceSettings().readBleName(); }},
        {"auto-shutdown", [](Settings& s) { s.autoShutdownSeconds = 300; },
         [](HomeController& c) -> Feature& { return c.deviceSettings(); },
         [](HomeController& c) { return c.deviceSettings().readAutoShutdown(); }},
        {"key mode", [](Settings& s) { s.buttons[0].keyMode = 3; },
         [](HomeController& c) -> Feature& { return c.keyModeConfig(); },
         [](HomeController& c) { return c.keyModeConfig().readKeyMode(0); }},
        {"lighting speed", [](Settings& s) { s.buttons[0].lighting.delayMs = 123; },
         [](HomeController& c) -> Feature& { return c.keyLighting(); },
         [](HomeController& c) { return c.keyLighting().readRgbDelay(0); }},
    };
    for (const ReadCase& t : cases) {
        SCOPED_TRACE(t.name);
        emulator::MultiButtonConfig config;
        config.btAddress = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};
        ConnectedDevice device(config);
        // Every value shown once already: a value shown for the first time
        // always tells, which would hide a value that does not.
        ASSERT_TRUE(device.rig.run(device.rig->deviceSettings().readBlePower()));
        ASSERT_TRUE(device.rig.run(device.rig->keyLighting().readRgbMode(0)));
        Settings settings = device.firmware->working();
        t.change(settings);
        device.firmware->setWorking(settings);
        QSignalSpy changes(&t.feature(device.rig.controller()), &Feature::changed);

        ASSERT_TRUE(device.rig.run(t.read(device.rig.controller())));
        EXPECT_EQ(changes.size(), 1) << "the new value";
        ASSERT_TRUE(device.rig.run(t.read(device.rig.controller())));
        EXPECT_EQ(changes.size(), 1) << "the same value again";
    }
}

// Several values shown anew in one step are told once.
TEST(FeatureChanges, SeveralValuesChangedInOneStepAreToldOnce) {
    ConnectedDevice device;
    KeyLighting& lighting = device.rig->keyLighting();
    lighting.setRgbMode(4);
    lighting.setRgbBrightness(2);
    lighting.setRgbDelay(90);
    QSignalSpy changes(&lighting, &Feature::changed);

    // Another button: all three values differ from the edited ones.
    device.rig->currentButton.set(1);
    EXPECT_EQ(changes.size(), 1) << "another button";
    device.rig->currentButton.set(0);
    EXPECT_EQ(changes.size(), 2) << "back to the edited one";
    lighting.discardEdits(0);
    EXPECT_EQ(changes.size(), 3) << "its edits dropped";
}

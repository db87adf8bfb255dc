// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/language_switch.h"
#include "controller/model/written_values.h"
#include "controller/profile/safety_net.h"
#include "controller/tab.h"
#include "support/emulated_controller.h"
#include "support/hex_bytes.h"
#include "support/macro_entry_printer.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;
using protocol::MacroEntry;

namespace {

// Runs the controller against an emulated device and checks that unsaved edits stay with the
// button they were made on and are saved to it unchanged. Connected supplies a scanned controller,
// the emulated firmware and a temporary folder; tests drive the panels through it, then look at
// the frames the firmware received or at its working settings. Device work is asynchronous, so
// tests wait for the rig to go idle before judging results, except where a reply still under way
// is the point. The edit and action tables feed one matrix test; the later tests cover refused
// saves, late replies, remembered values, undo and edits set back.
constexpr std::uint8_t kWrite = 0xAA;

// Member order matters here: firmware is initialised from rig, so it must come after it, and
// folder comes first so that it is destroyed last, after the controller that was given a path
// inside it.
struct Connected {
    QTemporaryDir folder;
    EmulatedController rig;
    std::shared_ptr<emulator::MultiButtonDevice> firmware = rig.attachMultiButton();
    Connected() {
        // The folder is set before the scan, so values remembered for the device are looked up in
        // this test's own directory. The received frames are cleared last, which keeps the scan's
        // traffic out of later frame checks.
        rig->writtenValues().setFolder(folder.path() + QStringLiteral("/written"));
        rig.scan();
        firmware->clearReceived();
    }
    // Waits for idle after the change, so any reads the tab starts have finished when this returns
    // and a test can edit on top of loaded values.
    void chooseTab(Tab tab) {
        rig->changeTab(static_cast<int>(tab));
        EXPECT_TRUE(rig.waitIdle());
    }
    // Goes through switchKey and drains the queue. A test that needs a reply to arrive after the
    // switch must set currentButton directly instead.
    void chooseButton(int button) {
        rig->switchKey(button);
        EXPECT_TRUE(rig.waitIdle());
    }
    // The frames with `command` written to the device.
    std::vector<protocol::Bytes> written(std::uint8_t command) const {
        // Byte 2 must be the write marker and byte 3 the command, so frames without that marker
        // are left out even when the command byte matches. Order of arrival is kept, which lets
        // callers compare whole sequences. Every received frame must be at least four bytes long.
        std::vector<protocol::Bytes> out;
        for (const auto& frame : firmware->receivedFrames())
            if (frame[2] == kWrite && frame[3] == command)
                out.push_back(frame);
        return out;
    }
};

// The edits the matrix makes, each with the check that it is still there
// and the save that must reach its own button byte for byte.
struct Edit {
    const char* name;
    // Selects the tab and button itself, then edits without saving, so the edit exists only in the
    // controller when the action runs.
    std::function<void(Connected&)> make;
    // Asks for the state by button number where the edit belongs to a button, so the check does
    // not depend on which button is on screen after the action.
    std::function<void(Connected&)> expectKept;
    // Clears the received frames just before saving, so the expected list holds only what the save
    // itself sent.
    std::function<void(Connected&)> saveAndCheck;
};

// The arguments are the step's index, type, data length, delay and data bytes. Here the index is
// 0, the type 6, the length 8 and the delay 20, and the same values reappear in the frame expected
// by the save below.
const MacroEntry kCtrlShiftM(0, 6, 8, 20, {0x03, 0, 0x10, 0, 0, 0, 0, 0});
const MacroEntry kM(1, 6, 8, 30, {0, 0, 0x10, 0, 0, 0, 0, 0});

std::vector<Edit> edits() {
    return {
        {"macro steps on Key 0",
         [](Connected& c) {
             c.chooseTab(Tab::macroEditor);
             c.chooseButton(0);
             MacroConfig& macros = c.rig->macroConfig();
             macros.addPressMacroEntry();
             macros.editPressMacroEntry(0, kCtrlShiftM);
             macros.addPressMacroEntry();
             macros.editPressMacroEntry(1, kM);
         },
         [](Connected& c) {
             EXPECT_TRUE(c.rig->hasUnsavedEdits(0));
             // The pointer may be null, so it is checked before use. ASSERT_NE returns from this
             // lambda only; the matrix still goes on to saveAndCheck.
             const MacroConfig::Lists* lists = c.rig->macroConfig().shownLists(0);
             ASSERT_NE(lists, nullptr);
             EXPECT_EQ(lists->press, (std::vector<MacroEntry>{kCtrlShiftM, kM}));
         },
         [](Connected& c) {
             c.chooseButton(0);
             // The action may have left another tab open, so the save starts again from the
             // editor's own tab.
             c.chooseTab(Tab::macroEditor);
             c.firmware->clearReceived();
             EXPECT_TRUE(c.rig.run(c.rig->macroConfig().saveMacroData()));
             // The first frame clears button 0's lists, then one frame follows per step. In the
             // second, 00 00 is button and slot, 06 the type, 00 00 00 14 the delay of 20 with the
             // high byte first, 08 the length, and then the data. The third is slot 1 with 1E, a
             // delay of 30.
             EXPECT_EQ(c.written(0x13),
                       (std::vector<protocol::Bytes>{
                           hexBytes("72 73 AA 13 00 10", 64),
                           hexBytes("72 73 AA 13 00 00 06 00 00 00 14 08 03 00 10", 64),
                           hexBytes("72 73 AA 13 00 01 06 00 00 00 1E 08 00 00 10", 64)}));
             // Then the store to flash.
             EXPECT_FALSE(c.written(0xB0).empty());
             EXPECT_FALSE(c.rig->hasUnsavedEdits(0));
         }},
        {"a lighting colour on Key 1",
         [](Connected& c) {
             c.chooseTab(Tab::rgbSettings);
             c.chooseButton(1);
             c.rig->keyLighting().setRgbColor(RgbColor::fromBytes({0x12, 0x34, 0x56}));
         },
         [](Connected& c) {
             EXPECT_TRUE(c.rig->hasUnsavedEdits(1));
             EXPECT_EQ(c.rig->keyLighting().shownFor(1).color,
                       (RgbColor::fromBytes({0x12, 0x34, 0x56})));
         },
         [](Connected& c) {
             c.chooseButton(1);
             c.firmware->clearReceived();
             EXPECT_TRUE(c.rig.run(c.rig->keyLighting().saveRgbSettings()));
             // Comparing the whole list also proves that exactly one colour frame was sent. It
             // carries button 01 followed by red, green and blue.
             EXPECT_EQ(c.written(0x15),
                       (std::vector<protocol::Bytes>{hexBytes("72 73 AA 15 01 12 34 56", 64)}));
             EXPECT_EQ(c.firmware->working().buttons[1].lighting.colour,
                       (emulator::Rgb{0x12, 0x34, 0x56}));
         }},
        {"a loop interval on Key 1",
         [](Connected& c) {
             c.chooseTab(Tab::keyConfig);
             c.chooseButton(1);
             c.rig->keyModeConfig().setKeyMode(3);
             c.rig->keyModeConfig().setMacroLoopIntervalFromText(QStringLiteral("250"));
         },
         [](Connected& c) {
             EXPECT_TRUE(c.rig->hasUnsavedEdits(1));
             EXPECT_EQ(c.rig->keyModeConfig().shownFor(1).interval, 250);
             EXPECT_EQ(c.rig->keyModeConfig().shownFor(1).mode, 3);
         },
         [](Connected& c) {
             c.chooseButton(1);
             c.chooseTab(Tab::keyConfig);
             c.firmware->clearReceived();
             EXPECT_TRUE(c.rig.run(c.rig->keyModeConfig().saveKeyModeConfig()));
             // After button 01 come four bytes for the interval, high byte first: 00 00 00 FA is
             // 250.
             EXPECT_EQ(c.written(0x11),
                       (std::vector<protocol::Bytes>{hexBytes("72 73 AA 11 01 00 00 00 FA", 64)}));
             EXPECT_EQ(c.firmware->working().buttons[1].keyMode, 3);
         }},
        {"a BLE name",
         [](Connected& c) {
             c.chooseTab(Tab::device);
             c.rig->deviceSettings().editBleName(QStringLiteral("Studio"));
         },
         [](Connected& c) {
             EXPECT_TRUE(c.rig->hasDeviceEdits());
             EXPECT_EQ(c.rig->deviceSettings().bleName(), QStringLiteral("Studio"));
         },
         [](Connected& c) {
             c.firmware->clearReceived();
             EXPECT_TRUE(c.rig.run(c.rig->deviceSettings().saveBleNameAndRestart()));
             ASSERT_FALSE(c.written(0x20).empty());
             const protocol::Bytes name = c.written(0x20)[0];
             // Only the first 11 bytes are compared: the four-byte header, the six letters of
             // "Studio" (53 74 75 64 69 6F) and the zero that ends the name.
             EXPECT_EQ(protocol::Bytes(name.begin(), name.begin() + 11),
                       hexBytes("72 73 AA 20 53 74 75 64 69 6F 00"));
             EXPECT_FALSE(c.rig->hasDeviceEdits());
         }},
    };
}

struct Action {
    const char* name;
    std::function<void(Connected&)> run;
};

std::vector<Action> actions() {
    return {
        {"tab switch", [](Connected& c) { c.chooseTab(Tab::quickSettings); }},
        {"button switch and back",
         [](Connected& c) {
             const int before = c.rig->currentButton();
             // Picks a button other than the current one, so the switch is real even when button 2
             // is already selected: from 0, 1 or 3 it goes to 2, from 2 it goes to 3.
             c.chooseButton(before == 2 ? 3 : 2);
             c.chooseButton(before);
         }},
        {"language switch",
         [](Connected& c) {
             c.rig->language().switchLanguage();
             EXPECT_TRUE(c.rig.waitIdle());
         }},
        {"rescan of the same device", [](Connected& c) { c.rig.scan(); }},
        {"export",
         [](Connected& c) {
             const int before = c.rig->currentButton();
             const auto dumped = c.rig.run(c.rig->safetyNet().dump());
             EXPECT_TRUE(dumped.profile.has_value()) << dumped.failure.toStdString();
             // An export that moved the selection would make the next edit or save hit a different
             // button, so the selection must be the same as before.
             EXPECT_EQ(c.rig->currentButton(), before);
         }},
        {"snapshot",
         [](Connected& c) {
             QString failure;
             // An empty path means the snapshot failed, and the reason is then in failure.
             const QString path =
                 c.rig.run(c.rig->safetyNet().takeSnapshot(QStringLiteral("test"), failure));
             EXPECT_FALSE(path.isEmpty()) << failure.toStdString();
         }},
    };
}

// Four edits times six actions give 24 pairs. Each pair gets a fresh Connected, so no edit or
// stored value carries over from the pair before.
TEST(EditModel, NoActionLosesOrMovesAnEdit) {
    for (const Edit& edit : edits()) {
        for (const Action& action : actions()) {
            SCOPED_TRACE(std::string(edit.name) + " / " + action.name);
            Connected c;
            // Points the snapshot store into the temporary folder, so snapshots taken by the
            // actions disappear with the test.
            c.rig->safetyNet().store() = SnapshotStore(c.folder.path() + QStringLiteral("/s"));
            edit.make(c);
            action.run(c);
            edit.expectKept(c);
            edit.saveAndCheck(c);
        }
    }
}

// A stored step that the editor would show in its form's full shape goes
// back exactly as the device holds it when the person did not touch it.
TEST(EditModel, AHiddenListIsWrittenBackExactlyAsRead) {
    Connected c;
    // This is a copy. Changes to it, including those through the button reference below, reach the
    // device only with setWorking, which must run before the tab is opened so that the editor
    // reads them.
    emulator::MultiButtonSettings settings = c.firmware->working();
    emulator::ButtonState& button = settings.buttons[0];
    button.keyMode = 2;
    for (int slot = 0; slot < 4; ++slot)
        button.macroSlots[static_cast<std::size_t>(slot)] =
            emulator::MacroSlot{6, 10, 1, {0, 0, 0, 0, 0, 0, 0, 0}};
    c.firmware->setWorking(settings);
    c.chooseButton(0);
    c.chooseTab(Tab::macroEditor);
    c.firmware->clearReceived();
    EXPECT_TRUE(c.rig.run(c.rig->macroConfig().saveMacroData()));
    const std::vector<protocol::Bytes> frames = c.written(0x13);
    // One clearing frame plus four slot frames make five, and the check also guards frames[4]
    // below. That last frame is slot 03 with a delay of 0A, which is 10, and a length of 1, not
    // the 8 that an edited step would carry.
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[4], hexBytes("72 73 AA 13 00 03 06 00 00 00 0A 01", 64));
}

// A macro save while the button's lists are still being read (or before
// they ever were) sends nothing: the clearing frame would erase them.
TEST(EditModel, MacroSaveIsRefusedUntilTheListsAreRead) {
    Connected c;
    MacroConfig& macros = c.rig->macroConfig();
    // Connected has scanned but opened no tab, so button 0's lists have not been read yet.
    EXPECT_FALSE(macros.canEdit(0));
    EXPECT_FALSE(c.rig.run(macros.saveMacroData()));
    macros.addPressMacroEntry();
    // Adding a step is ignored in this state rather than kept for later, so there is nothing that
    // a later read would have to merge.
    EXPECT_TRUE(macros.pressMacroEntries().empty());

    // The delay keeps the read under way while the next lines run. Without it the reply could be
    // in before isReading and the second save are tried.
    c.rig.backend().setLatency(std::chrono::milliseconds(20));
    startDetached(macros.readMacroData(0));
    EXPECT_TRUE(macros.isReading(0));
    EXPECT_FALSE(c.rig.run(macros.saveMacroData()));
    EXPECT_TRUE(c.rig.waitIdle());
    EXPECT_TRUE(c.written(0x13).empty());
    EXPECT_TRUE(macros.canEdit(0));
}

// Replies land on the button their request named, whatever the screen
// shows by the time they come back.
TEST(EditModel, RepliesLandOnTheButtonTheyWereAskedFor) {
    Connected c;
    emulator::MultiButtonSettings settings = c.firmware->working();
    settings.buttons[1].lighting.colour = {0x01, 0x02, 0x03};
    settings.buttons[2].lighting.colour = {0x0A, 0x0B, 0x0C};
    c.firmware->setWorking(settings);
    c.rig.backend().setLatency(std::chrono::milliseconds(10));
    // Sets the property directly because chooseButton waits for idle, which would let the reply
    // arrive before the switch to button 2.
    c.rig->currentButton.set(1);
    startDetached(c.rig->keyLighting().getRgbSetting(1));
    c.rig->currentButton.set(2);
    EXPECT_TRUE(c.rig.waitIdle());
    EXPECT_EQ(c.rig->keyLighting().deviceFor(1).color, RgbColor::fromBytes({0x01, 0x02, 0x03}));
    // Button 2 was never read, so it shows the default colour. Button 1's reply showing up here
    // would mean that replies follow the screen.
    EXPECT_EQ(c.rig->keyLighting().rgbColor(), RgbColor{});
}

// The loop values cannot be read: each button shows what the tool wrote to
// it, and one it never wrote to shows none of another's.
TEST(EditModel, LoopValuesStayWithTheirButton) {
    Connected c;
    KeyModeConfig& modes = c.rig->keyModeConfig();
    EXPECT_TRUE(c.rig.run(modes.writeMacroLoopInterval(1, 700)));
    EXPECT_EQ(modes.writtenInterval(1), 700);
    EXPECT_FALSE(modes.writtenInterval(2).has_value());
    c.chooseButton(2);
    // With no written value for button 2 the panel falls back to 100 instead of button 1's 700.
    EXPECT_EQ(modes.macroLoopInterval(), 100);
    c.chooseButton(1);
    EXPECT_EQ(modes.macroLoopInterval(), 700);
}

// What the tool wrote is kept per device (by its address) and comes back in
// a later session once the address is known.
TEST(EditModel, WrittenValuesComeBackForTheSameDevice) {
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/written");
    {
        // The inner scope destroys the first controller before the second one exists, so only the
        // files in the shared folder can carry the values over.
        EmulatedController rig;
        rig.attachMultiButton();
        rig->writtenValues().setFolder(path);
        rig.scan();
        rig->changeTab(static_cast<int>(Tab::device));
        ASSERT_TRUE(rig.waitIdle());
        ASSERT_TRUE(rig.run(rig->keyModeConfig().writeMacroLoopCount(3, 9)));
        ASSERT_TRUE(rig.run(rig->systemRgb().writeAllSystemRgb({1, 2, 3, 4})));
    }
    EmulatedController rig;
    rig.attachMultiButton();
    rig->writtenValues().setFolder(path);
    rig.scan();
    // A scan alone does not bring the values back; they appear once the device tab has been opened
    // and its reads have finished.
    EXPECT_FALSE(rig->keyModeConfig().writtenCount(3).has_value());
    rig->changeTab(static_cast<int>(Tab::device));
    ASSERT_TRUE(rig.waitIdle());
    EXPECT_EQ(rig->keyModeConfig().writtenCount(3), 9);
    EXPECT_EQ(rig->systemRgb().writtenColors(), (protocol::SystemRgbConfig{1, 2, 3, 4}));
}

// After a factory reset, Undo writes back the loop values and status colours
// the tool had written, and says so.
TEST(EditModel, UndoAfterAFactoryResetRestoresWrittenValues) {
    Connected c;
    c.rig->safetyNet().store() = SnapshotStore(c.folder.path() + QStringLiteral("/s"));
    QString undoPath;
    QObject::connect(&c.rig->safetyNet(), &SafetyNet::undoOffered,
                     [&undoPath](const QString&, const QString& path) { undoPath = path; });
    QStringList toasts;
    QObject::connect(&c.rig.controller(), &HomeController::toastRequested,
                     [&toasts](const QString& text, ToastKind) { toasts << text; });
    // These values differ from what a reset leaves, such as 450 against an interval of 100, so the
    // checks after the undo cannot pass by accident.
    ASSERT_TRUE(c.rig.run(c.rig->keyModeConfig().writeMacroLoopInterval(2, 450)));
    ASSERT_TRUE(c.rig.run(c.rig->keyModeConfig().writeMacroLoopCount(2, 7)));
    ASSERT_TRUE(
        c.rig.run(c.rig->systemRgb().writeAllSystemRgb({0x111111, 0x222222, 0x333333, 0x444444})));
    HomeController& home = c.rig.controller();
    // The reset is passed as a callable, so runUndoable decides when it starts. The path needed
    // for undo arrives through the undoOffered signal.
    ASSERT_TRUE(c.rig.run(home.safetyNet().runUndoable(
        QStringLiteral("factory-reset"), [&home] { return home.deviceSettings().factoryReset(); },
        QStringLiteral("reset"))));
    ASSERT_TRUE(c.rig.waitIdle());
    ASSERT_FALSE(undoPath.isEmpty());
    EXPECT_EQ(c.firmware->working().buttons[2].loopInterval, 100u);

    // Drops the messages from the reset, so the last toast checked below comes from the undo.
    toasts.clear();
    ASSERT_TRUE(c.rig.run(home.safetyNet().undo(undoPath)));
    EXPECT_EQ(c.firmware->working().buttons[2].loopInterval, 450u);
    EXPECT_EQ(c.firmware->working().buttons[2].loopCount, 7u);
    EXPECT_EQ(c.firmware->working().statusColours[3], (emulator::Rgb{0x44, 0x44, 0x44}));
    ASSERT_FALSE(toasts.isEmpty());
    EXPECT_EQ(toasts.back(), QStringLiteral("The previous settings are back. So are the loop "
                                            "values and status colours this tool last wrote."));
}

// Setting a value back to what the device holds leaves nothing to save, in
// every panel: the button and the tab are no longer marked.
TEST(EditModel, AnEditSetBackToTheDevicesValueIsNoEdit) {
    struct SetBack {
        const char* name;
        Tab tab;
        std::function<void(Connected&)> away;
        std::function<void(Connected&)> back;
    };
    // Key 1 as the device holds it, and the device-wide values.
    const auto configure = [](emulator::MultiButtonDevice& device) {
        emulator::MultiButtonSettings settings = device.working();
        emulator::ButtonState& button = settings.buttons[1];
        button.keyMode = 2;
        button.lighting = {4, {0x10, 0x20, 0x30}, 7, 300};
        // This step has index 0, so a step added in the editor lands at index 1, the one the
        // add-and-remove case takes away again. Its delay of 20 is what the delay case returns to.
        button.macroSlots[0] = {6, 20, 8, {1, 0, 4, 0, 0, 0, 0, 0}};
        settings.blePower = 4;
        settings.bleName = "Desk";
        settings.autoShutdownSeconds = 600;
        device.setWorking(settings);
    };
    const auto modes = [](Connected& c) -> KeyModeConfig& { return c.rig->keyModeConfig(); };
    const auto lighting = [](Connected& c) -> KeyLighting& { return c.rig->keyLighting(); };
    const auto macros = [](Connected& c) -> MacroConfig& { return c.rig->macroConfig(); };
    const auto device = [](Connected& c) -> DeviceSettings& { return c.rig->deviceSettings(); };
    // Only red varies: 0x10 gives the colour that configure stored, and another value gives a real
    // edit.
    const auto colour = [](std::uint8_t red) { return RgbColor::fromBytes({red, 0x20, 0x30}); };
    // Key 1's step as read (Ctrl+A), with a delay.
    const auto withDelay = [](std::int64_t ms) {
        return MacroEntry(0, 6, 8, ms, {1, 0, 4, 0, 0, 0, 0, 0});
    };
    const SetBack cases[] = {
        {"work mode", Tab::keyConfig, [&](Connected& c) { modes(c).setKeyMode(3); },
         [&](Connected& c) { modes(c).setKeyMode(2); }},
        // The loop values the device holds are the ones this tool wrote.
        {"loop interval", Tab::keyConfig,
         [&](Connected& c) {
             // The write gives the panel a known device value to compare with. After it, 250
             // counts as an edit and 700 as none.
             EXPECT_TRUE(c.rig.run(modes(c).writeMacroLoopInterval(1, 700)));
             modes(c).setMacroLoopIntervalFromText(QStringLiteral("250"));
         },
         [&](Connected& c) { modes(c).setMacroLoopIntervalFromText(QStringLiteral("700")); }},
        {"loop count", Tab::keyConfig,
         [&](Connected& c) {
             EXPECT_TRUE(c.rig.run(modes(c).writeMacroLoopCount(1, 5)));
             modes(c).setMacroLoopCountFromText(QStringLiteral("9"));
         },
         [&](Connected& c) { modes(c).setMacroLoopCountFromText(QStringLiteral("5")); }},
        {"a macro step added and removed", Tab::macroEditor,
         [&](Connected& c) { macros(c).addPressMacroEntry(); },
         [&](Connected& c) { macros(c).removePressMacroEntry(1); }},
        {"a macro step's delay", Tab::macroEditor,
         [&](Connected& c) { macros(c).editPressMacroEntry(0, withDelay(90)); },
         [&](Connected& c) { macros(c).editPressMacroEntry(0, withDelay(20)); }},
        {"lighting effect", Tab::rgbSettings, [&](Connected& c) { lighting(c).setRgbMode(6); },
         [&](Connected& c) { lighting(c).setRgbMode(4); }},
        {"lighting colour", Tab::rgbSettings,
         [&](Connected& c) { lighting(c).setRgbColor(colour(0xFF)); },
         [&](Connected& c) { lighting(c).setRgbColor(colour(0x10)); }},
        {"brightness", Tab::rgbSettings, [&](Connected& c) { lighting(c).setRgbBrightness(2); },
         [&](Connected& c) { lighting(c).setRgbBrightness(7); }},
        {"colour change speed", Tab::rgbSettings,
         [&](Connected& c) { lighting(c).setRgbDelay(50); },
         [&](Connected& c) { lighting(c).setRgbDelay(300); }},
        // The status colours the device holds are the ones this tool wrote.
        {"status colour", Tab::systemRgb,
         [&](Connected& c) {
             // usbRgb is the second colour written, so setting it back to 2 restores the known
             // value.
             EXPECT_TRUE(c.rig.run(c.rig->systemRgb().writeAllSystemRgb({1, 2, 3, 4})));
             c.rig->systemRgb().setColor(&SystemRgbConfig::usbRgb, 0x999999);
         },
         [&](Connected& c) { c.rig->systemRgb().setColor(&SystemRgbConfig::usbRgb, 2); }},
        {"BLE power", Tab::device, [&](Connected& c) { device(c).setBlePower(9); },
         [&](Connected& c) { device(c).setBlePower(4); }},
        {"BLE name", Tab::device,
         [&](Connected& c) { device(c).editBleName(QStringLiteral("Studio")); },
         [&](Connected& c) { device(c).editBleName(QStringLiteral("Desk")); }},
        {"auto-shutdown", Tab::device,
         [&](Connected& c) { device(c).setAutoShutdownFromText(QStringLiteral("300")); },
         [&](Connected& c) { device(c).setAutoShutdownFromText(QStringLiteral("600")); }},
    };
    for (const SetBack& setBack : cases) {
        SCOPED_TRACE(setBack.name);
        Connected c;
        // Must come before the button and tab are chosen, because the reads they start supply the
        // values that edits are compared with.
        configure(*c.firmware);
        c.chooseButton(1);
        c.chooseTab(setBack.tab);
        const int tab = static_cast<int>(setBack.tab);
        setBack.away(c);
        EXPECT_TRUE(c.rig->tabHasUnsavedEdits(tab));
        setBack.back(c);
        EXPECT_FALSE(c.rig->tabHasUnsavedEdits(tab));
        // Also looks beyond the tab under test, so an edit mark left on another tab or on the
        // device as a whole fails the case too.
        EXPECT_FALSE(c.rig->anyUnsavedEdits());
    }
}

} // namespace

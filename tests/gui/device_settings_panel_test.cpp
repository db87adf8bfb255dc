// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/translate.h"
#include "home_view_fixture.h"
#include "support/log_capture.h"
#include "ui/home/tab_row.h"
#include "ui/panels/device_settings/device_settings_panel.h"
#include "ui/panels/key_mode/key_mode_config_panel.h"
#include "ui/theme/my_styles.h"
#include "ui/theme/my_theme.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace pttkeys::test {
namespace {

using Commands = std::vector<std::pair<std::uint8_t, std::uint8_t>>;

// Ties the object name of a button to the English toast it leads to in each outcome. The tests
// compare these texts exactly, so they start the window with "en".
struct DeviceAction {
    const char* button;
    const char* success;
    const char* failure;
};
// Only the two BLE rows announce a restart. All three saves share one failure text, while restart
// and shutdown have their own.
const DeviceAction kDeviceActions[] = {
    {"blePowerSaveButton", "BLE power saved. The device restarts to use it.",
     "Save settings failed!"},
    {"bleNameSaveButton", "Name saved. The device restarts to use it.", "Save settings failed!"},
    {"autoShutdownSaveButton", "Settings saved successfully!", "Save settings failed!"},
    {"restartButton", "Restart command sent!", "Restart failed!"},
    {"shutdownButton", "Shutdown command sent!", "Shutdown failed!"},
};

TEST_F(HomeViewTest, DeviceTabButtonsQueueTheirOperationsWithoutADevice) {
    start(QStringLiteral("en"));
    controller().chooseProduct(6); // the product menu: the tabbed layout, no device
    settle();
    click("tabDevice");
    // The queue is drained before the capture starts, so what choosing the tab sets off is not
    // counted for the first button.
    ASSERT_TRUE(emulated_->waitIdle());
    LogCapture log;
    for (const DeviceAction& action : kDeviceActions) {
        SCOPED_TRACE(action.button);
        QWidget* button = find(action.button);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled());
        // Counted afresh for each button, so lines logged for an earlier button cannot stand in
        // for this one.
        const int before = static_cast<int>(log.lines().size());
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(emulated_->waitIdle());
        EXPECT_GT(static_cast<int>(log.lines().size()), before) << "the operation ran";
        // Nothing went out, and the person is told so.
        ASSERT_TRUE(QTest::qWaitFor([] { return currentSnackBar() != nullptr; }));
        EXPECT_EQ(currentSnackBar()->text(), QString::fromLatin1(action.failure));
        EXPECT_EQ(currentSnackBar()->color(), MyStyles::failure());
    }
    // Checked once for the whole loop: at least one line from the five operations must carry this
    // prefix.
    EXPECT_TRUE(log.anyStartsWith(QStringLiteral("HID: ")));
}

// Runs two outcomes times five buttons, ten cases, each with a new window and a new device. A
// restart, a shutdown or a toast from one case therefore cannot reach the next.
TEST_F(HomeViewTest, DeviceTabActionsTellTheirOutcome) {
    for (const bool failWrites : {false, true}) {
        SCOPED_TRACE(failWrites ? "writes fail" : "writes go out");
        for (const DeviceAction& action : kDeviceActions) {
            SCOPED_TRACE(action.button);
            start(QStringLiteral("en"));
            auto firmware = emulated_->attachMultiButton();
            emulated_->scan();
            click("tabDevice");
            ASSERT_TRUE(emulated_->waitIdle());
            // Faults are set only after the scan and the tab's reads are done, so the button's own
            // operation is the first to meet them. Set earlier, they could stop the device from
            // being found or the tab from being filled.
            firmware->setFaults({.failWrites = failWrites});
            click(action.button);
            ASSERT_TRUE(emulated_->waitIdle());
            ASSERT_TRUE(QTest::qWaitFor([] { return currentSnackBar() != nullptr; }));
            EXPECT_EQ(currentSnackBar()->text(),
                      QString::fromLatin1(failWrites ? action.failure : action.success));
            EXPECT_EQ(currentSnackBar()->color(),
                      failWrites ? MyStyles::failure() : MyStyles::success());
            // The window goes first, then the emulated setup that supplies the controller it works
            // with. The next start() builds both again.
            view_.reset();
            emulated_.reset();
        }
    }
}

TEST_F(HomeViewTest, DeviceTabShowsWhatItReadAndSendsWhatWasTyped) {
    start(QStringLiteral("en"));
    emulator::MultiButtonConfig config;
    config.btAddress = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};
    auto firmware = emulated_->attachMultiButton(config);
    // `auto` makes a copy, so the changes below count only once setWorking() puts them back. That
    // happens before the scan, so the first read of the tab already finds them.
    auto settings = firmware->working();
    settings.bleName = "Desk PTT";
    settings.blePower = 4;
    settings.autoShutdownSeconds = 600;
    firmware->setWorking(settings);
    emulated_->scan();
    // Nothing of the Device tab is read before the tab is chosen (its
    // panel is built then, too).
    for (const auto& [direction, command] : EmulatedController::commands(*firmware))
        EXPECT_FALSE(direction == 0xBB && command == 0x03) << "address read too early";
    click("tabDevice");
    ASSERT_TRUE(emulated_->waitIdle());
    // The six configured bytes appear in their stored order, each as two hex digits: 0x12 comes
    // first and 0xBC last.
    EXPECT_EQ(find<QLabel>("btAddressLabel")->text(), QStringLiteral("12:34:56:78:9A:BC"));
    EXPECT_EQ(find<QSlider>("blePowerSlider")->value(), 4);
    EXPECT_EQ(find<QLabel>("blePowerValue")->text(), QStringLiteral("4"));
    auto* name = find<QLineEdit>("bleNameField");
    EXPECT_EQ(name->text(), QStringLiteral("Desk PTT"));
    auto* shutdown = find<QLineEdit>("autoShutdownField");
    EXPECT_EQ(shutdown->text(), QStringLiteral("600"));

    // Letters are not a number: once editing ends the field shows the
    // value they count as.
    shutdown->setFocus();
    // With everything selected, the next key press replaces the old text. Without it, "x" would be
    // added to "600".
    shutdown->selectAll();
    QTest::keyClicks(shutdown, QStringLiteral("x"));
    // The controller takes the new value with the key press, before editing ends; only the text in
    // the field waits for Return.
    EXPECT_EQ(controller().deviceSettings().autoShutdown(), 0);
    QTest::keyClick(shutdown, Qt::Key_Return);
    EXPECT_EQ(shutdown->text(), QStringLiteral("0"));
    shutdown->selectAll();
    QTest::keyClicks(shutdown, QStringLiteral("300"));
    EXPECT_EQ(controller().deviceSettings().autoShutdown(), 300);

    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Mic 2"));
    EXPECT_EQ(controller().deviceSettings().bleName(), QStringLiteral("Mic 2"));

    // Drops the frames of the scan and the tab's reads, so the list below holds the two saves
    // alone and received()[0] is the first frame of the first save.
    firmware->clearReceived();
    // Both saves are clicked without a wait between them. The queue runs them in click order, and
    // the expected list relies on that: all auto-shutdown frames come before the first name frame.
    click("autoShutdownSaveButton");
    click("bleNameSaveButton");
    ASSERT_TRUE(emulated_->waitIdle());
    // Each write goes out twice and a read once: two frames for auto-shutdown, two for the name,
    // two for the restart and one read of the name, seven in all. Auto-shutdown brings no restart
    // and no read back.
    EXPECT_EQ(EmulatedController::commands(*firmware),
              // The name is read back from the restarted device.
              (Commands{{0xAA, 0x1C},
                        {0xAA, 0x1C},
                        {0xAA, 0x20},
                        {0xAA, 0x20},
                        {0xAA, 0xE1},
                        {0xAA, 0xE1},
                        {0xBB, 0x20}}));
    // The value travels high byte first: 300 is 0x012C, so 0x01 and then 0x2C. received() keeps
    // the leading 4, which puts the command at index 4 here, while in receivedFrames() it is at
    // index 3. Filling up to 65 bytes makes the comparison cover the zero padding too.
    emulator::Bytes expected{4, 0x72, 0x73, 0xAA, 0x1C, 0x01, 0x2C};
    expected.resize(65, 0);
    EXPECT_EQ(firmware->received()[0], expected);
}

// QLineEdit::setText() emits textChanged but not textEdited, so a panel that listened only for
// typed edits would save the old values here. The first save is checked by what the device holds,
// the second by the bytes it received.
TEST_F(HomeViewTest, DeviceTabSavesWhatTheFieldsShowEvenWithoutKeyPresses) {
    start(QStringLiteral("en"));
    auto firmware = emulated_->attachMultiButton();
    emulated_->scan();
    click("tabDevice");
    ASSERT_TRUE(emulated_->waitIdle());
    // As an accessibility client or voice input sets them: no key presses.
    find<QLineEdit>("autoShutdownField")->setText(QStringLiteral("300"));
    find<QLineEdit>("bleNameField")->setText(QStringLiteral("Studio PTT"));
    click("autoShutdownSaveButton");
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_EQ(firmware->working().autoShutdownSeconds, 300);
    // Cleared between the two saves, so that frames[0] below is the first frame of the name save.
    firmware->clearReceived();
    click("bleNameSaveButton");
    ASSERT_TRUE(emulated_->waitIdle());
    // The frame itself, as the name went out.
    const auto frames = firmware->receivedFrames();
    ASSERT_FALSE(frames.empty());
    // In these frames index 2 is the direction and index 3 the command, so the payload starts at
    // index 4.
    ASSERT_EQ(frames[0][3], 0x20);
    EXPECT_EQ(std::string(frames[0].begin() + 4, frames[0].begin() + 14), "Studio PTT");
    // "Studio PTT" has ten characters and fills indexes 4 to 13. Index 14 must be zero, or the
    // device would be sent a longer name than was entered.
    EXPECT_EQ(frames[0][14], 0);
}

// A name typed on the Device tab of the multi-button demo and saved; the
// test then reads the message that came of it.
class BleNameSaveTest : public HomeViewTest {
protected:
    // `typed` goes in by key presses, `inserted` as an input method puts
    // text in (QTest types ASCII only).
    std::shared_ptr<emulator::MultiButtonDevice> saveName(const QString& typed,
                                                          const QString& inserted = {}) {
        start(QStringLiteral("en"));
        auto firmware = emulated_->attachMultiButton();
        emulated_->scan();
        click("tabDevice");
        // The helper returns a value, and GoogleTest's ASSERT macros work only in functions
        // returning void, so EXPECT is used. A failure here does not stop the caller, which is why
        // the tests check the toast for null again before they read it.
        EXPECT_TRUE(emulated_->waitIdle());
        auto* name = find<QLineEdit>("bleNameField");
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, typed);
        name->insert(inserted);
        // Cleared after the editing and just before the click, so the returned device holds only
        // the frames of the save.
        firmware->clearReceived();
        click("bleNameSaveButton");
        EXPECT_TRUE(emulated_->waitIdle());
        EXPECT_TRUE(QTest::qWaitFor([] { return currentSnackBar() != nullptr; }));
        return firmware;
    }
};

// The device keeps the name as it is written and uses it after the restart
// the save sends; the window reads it back once restarted and says so.
TEST_F(BleNameSaveTest, RenameSurvivesTheRestartAndTheToastSaysTheDeviceRestarts) {
    auto firmware = saveName(QStringLiteral("Studio PTT"));
    ASSERT_NE(currentSnackBar(), nullptr);
    EXPECT_EQ(currentSnackBar()->text(),
              QStringLiteral("Name saved. The device restarts to use it."));
    EXPECT_EQ(currentSnackBar()->color(), MyStyles::success());
    // Written, restarted, then read back from the restarted device.
    EXPECT_EQ(EmulatedController::commands(*firmware),
              (Commands{{0xAA, 0x20}, {0xAA, 0x20}, {0xAA, 0xE1}, {0xAA, 0xE1}, {0xBB, 0x20}}));

    // Another restart, and the Device tab read afresh: the name stays.
    click("restartButton");
    // Leaving the tab and choosing it again makes it read the device once more. These reads queue
    // behind the restart, so the single wait below covers both.
    click("tabKeyConfig");
    click("tabDevice");
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_EQ(find<QLineEdit>("bleNameField")->text(), QStringLiteral("Studio PTT"));
    // The field shows what was read back; this looks at the stored copy itself.
    EXPECT_EQ(firmware->flash().bleName, "Studio PTT");
}

// A name with characters the device cannot store is saved without them, and
// the message says what the device keeps; the field then shows it.
TEST_F(BleNameSaveTest, ANameSavedWithoutWhatTheDeviceCannotStoreSaysWhatItKeeps) {
    // Only the accented letter lies outside ASCII. It is dropped and not replaced, and the space
    // after it stays, so the six characters become the five of "Caf X".
    auto firmware = saveName(QStringLiteral("Caf"), QStringLiteral("\u00e9 X"));
    ASSERT_NE(currentSnackBar(), nullptr);
    EXPECT_EQ(currentSnackBar()->text(),
              QStringLiteral("Name saved as \"Caf X\", the part of it the device can store (ASCII "
                             "letters, digits and signs, at most 29). The device restarts to use "
                             "it."));
    EXPECT_EQ(currentSnackBar()->color(), MyStyles::success());
    EXPECT_EQ(firmware->working().bleName, "Caf X");
    EXPECT_EQ(find<QLineEdit>("bleNameField")->text(), QStringLiteral("Caf X"));
}

// A device that reports another value after the restart is not passed over:
// the message is red and names both, and the field shows what the device has.
TEST_F(HomeViewTest, ARestartThatLosesTheValueIsToldInRed) {
    // Swallows the name and BLE power writes and passes everything else on. Unlike with
    // failWrites, the frames do go out, so the save sees no error and goes on to the restart. Only
    // the value read back afterwards shows that nothing was kept.
    class ForgetfulDevice : public emulator::MultiButtonDevice {
    protected:
        std::vector<emulator::Bytes> handleFrame(const emulator::Bytes& frame) override {
            if (frame[2] == 0xAA && (frame[3] == 0x20 || frame[3] == 0x1F))
                return {};
            return MultiButtonDevice::handleFrame(frame);
        }
    };
    struct Case {
        const char* button;
        std::function<void()> edit;
        QString message;
    };
    // The lambdas look their widgets up when called, because each round builds a new window and a
    // pointer found earlier would dangle. "PTT Button" and 5 are what the emulated device holds
    // before any edit, so the messages must name them as the reported values.
    const Case cases[] = {
        {"bleNameSaveButton",
         [this] { find<QLineEdit>("bleNameField")->setText(QStringLiteral("Studio PTT")); },
         QStringLiteral("After the restart the device reports the name \"PTT Button\", not "
                        "\"Studio PTT\".")},
        {"blePowerSaveButton", [this] { find<QSlider>("blePowerSlider")->setValue(6); },
         QStringLiteral("After the restart the device reports BLE power 5, not 6.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        start(QStringLiteral("en"));
        // Attached through the backend, because the device has to be an object of the derived
        // class.
        emulated_->backend().attach({.firmware = std::make_shared<ForgetfulDevice>()});
        emulated_->scan();
        click("tabDevice");
        ASSERT_TRUE(emulated_->waitIdle());
        c.edit();
        click(c.button);
        ASSERT_TRUE(emulated_->waitIdle());
        ASSERT_TRUE(QTest::qWaitFor([] { return currentSnackBar() != nullptr; }));
        EXPECT_EQ(currentSnackBar()->text(), c.message);
        EXPECT_EQ(currentSnackBar()->color(), MyStyles::failure());
        // Lets the window catch up before its fields are read. Both fields are checked in both
        // rounds: the edited one must fall back to the device's value and the other must not have
        // moved.
        settle();
        EXPECT_EQ(find<QLineEdit>("bleNameField")->text(), QStringLiteral("PTT Button"));
        EXPECT_EQ(find<QLabel>("blePowerValue")->text(), QStringLiteral("5"));
        view_.reset();
        emulated_.reset();
    }
}

// Goes by keyboard alone: End jumps to the maximum of 10 and one Left goes down a single step to
// 9. The controller must follow each key, and the label must show the same whole number.
TEST_F(HomeViewTest, PowerSliderMovesInWholeSteps) {
    start(QStringLiteral("en"));
    controller().chooseProduct(6); // the product menu: the tabbed layout, no device
    settle();
    click("tabDevice");
    auto* slider = find<QSlider>("blePowerSlider");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 10);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(controller().deviceSettings().blePower(), 10);
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_EQ(controller().deviceSettings().blePower(), 9);
    EXPECT_EQ(find<QLabel>("blePowerValue")->text(), QStringLiteral("9"));
}

// Pictures of the two panels for the documentation when
// PTTKEYS_SCREENSHOT_DIR names a folder; otherwise only that they render.
TEST_F(HomeViewTest, ScreenshotsOfTheKeyConfigAndDevicePanels) {
    const QString folder = qEnvironmentVariable("PTTKEYS_SCREENSHOT_DIR");
    // The theme is a setting of the whole application, so it is applied only when pictures are
    // wanted and taken off at the end. The folder is made first because QPixmap::save() does not
    // create one.
    if (!folder.isEmpty()) {
        MyTheme::apply(*qApp);
        QDir().mkpath(folder);
    }
    for (const char* language : {"en", "zh"}) {
        start(QString::fromLatin1(language));
        // A fixed size keeps the pictures of both languages comparable.
        view_->resize(1000, 900);
        emulator::MultiButtonConfig config;
        config.btAddress = {0xC8, 0x2E, 0x47, 0x10, 0x5A, 0x3B};
        auto firmware = emulated_->attachMultiButton(config);
        auto settings = firmware->working();
        settings.buttons[0].keyMode = 2;
        settings.autoShutdownSeconds = 600;
        firmware->setWorking(settings);
        emulated_->scan();
        // Pairs a tab index with the start of a file name. With the language added, the first
        // becomes "panel-key-config-en.png", and two tabs in two languages give four files.
        const std::pair<int, const char*> panels[] = {{1, "panel-key-config"}, {5, "panel-device"}};
        for (const auto& [tab, stem] : panels) {
            controller().changeTab(tab);
            ASSERT_TRUE(emulated_->waitIdle());
            settle();
            // The two panel classes are different pointer types, so one branch is cast to QWidget*
            // to give the conditional a common type.
            QWidget* panel = tab == 1
                                 ? static_cast<QWidget*>(view_->findChild<KeyModeConfigPanel*>())
                                 : view_->findChild<DeviceSettingsPanel*>();
            ASSERT_NE(panel, nullptr);
            // Grabs the parent, so the picture includes what surrounds the panel. This runs
            // without a folder too, which is how an ordinary run checks the rendering.
            const QPixmap picture = panel->parentWidget()->grab();
            ASSERT_FALSE(picture.isNull());
            if (!folder.isEmpty()) {
                const QString file =
                    QStringLiteral("%1-%2.png")
                        .arg(QString::fromLatin1(stem), QString::fromLatin1(language));
                EXPECT_TRUE(picture.save(QDir(folder).filePath(file)));
            }
        }
        view_.reset();
        emulated_.reset();
    }
    // The style sheet belongs to the application and would otherwise carry over into later tests
    // of the same process.
    if (!folder.isEmpty())
        qApp->setStyleSheet(QString());
}

} // namespace
} // namespace pttkeys::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"
#include "ui/dialogs/import_summary_dialog.h"
#include "ui/dialogs/profile_file_dialog.h"
#include "ui/dialogs/snapshot_dialog.h"
#include "ui/theme/my_styles.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

namespace pttkeys::test {
namespace {

// Runs profile export, profile import and snapshot restore through their menu actions against an
// emulated multi-button device, then checks the toast and what the device holds in flash. Tests
// that need known settings begin with connectConfigured(), which gives the device and configured_
// the same content; expectConfigured() later compares flash with that copy. File, summary and
// snapshot dialogs are answered by callbacks, which have to be installed before trigger() starts
// the action that asks. trigger() returns after the device traffic and the progress display have
// ended, so the checks after it see the final state.
class ProfileMenuTest : public HomeViewTest {
protected:
    // The answer sources are static and would stay in place for the next test, while several of
    // them hold references to local variables of the test that set them. They are emptied here,
    // before the base fixture takes the window down.
    void TearDown() override {
        ProfileFileDialog::setAnswerSource({});
        ImportSummaryDialog::setAnswerSource({});
        SnapshotDialog::setAnswerSource({});
        HomeViewTest::TearDown();
    }

    // A device whose button 3 and name differ from the factory state.
    std::shared_ptr<emulator::MultiButtonDevice> connectConfigured() {
        // start() has to come first: it sets up the window and the emulated_ object that the next
        // line uses.
        start(QStringLiteral("en"));
        auto firmware = emulated_->attachMultiButton();
        // Starts from a copy of the device's own state, so every field not set below keeps the
        // value the device came with.
        configured_ = firmware->working();
        // The index counts from zero: buttons[2] is the third button, and the import summary shows
        // it as "Key 2".
        emulator::ButtonState& button = configured_.buttons[2];
        button.keyMode = 3;
        button.lighting = {7, {0x12, 0x34, 0x56}, 9, 250};
        // Two separate slots get different content, so a round trip that drops one or swaps them
        // fails the comparison of the whole slot list.
        button.macroSlots[0] = {6, 20, 8, {1, 0, 4, 0, 0, 0, 0, 0}};
        button.macroSlots[8] = {5, 1000, 2, {0xE9, 0, 0, 0, 0, 0, 0, 0}};
        configured_.bleName = "Studio";
        configured_.autoShutdownSeconds = 600;
        // Working state and flash are set alike, as on a device whose settings have been stored.
        // This happens before the scan, so the application meets a device that is already
        // configured.
        firmware->setWorking(configured_);
        firmware->setFlash(configured_);
        emulated_->scan();
        return firmware;
    }

    // Takes the settings rather than the device, so the caller decides whether flash or the
    // working state is checked. It looks at button index 2, the name and the shutdown time; a
    // change to another button would pass unnoticed.
    void expectConfigured(const emulator::MultiButtonSettings& stored) {
        const emulator::ButtonState& button = stored.buttons[2];
        EXPECT_EQ(button.keyMode, 3);
        EXPECT_EQ(button.lighting, configured_.buttons[2].lighting);
        EXPECT_EQ(button.macroSlots, configured_.buttons[2].macroSlots);
        EXPECT_EQ(stored.bleName, "Studio");
        EXPECT_EQ(stored.autoShutdownSeconds, 600);
    }

    // Finds the action by its object name, triggers it and waits for the work to end. The ASSERT
    // macros leave just this helper, so after a failure here the calling test still runs on.
    void trigger(const char* entry) {
        auto* action = view_->findChild<QAction*>(QString::fromLatin1(entry));
        ASSERT_NE(action, nullptr) << entry;
        EXPECT_TRUE(action->isEnabled()) << entry;
        action->trigger();
        // Both conditions are needed: an idle device does not yet mean the progress display is
        // gone. qWaitFor keeps handling events between tries, which lets the window finish its
        // part.
        ASSERT_TRUE(QTest::qWaitFor([this] { return emulated_->waitIdle() && !activeProgress(); }));
        settle();
    }

    // Presence in the widget tree is what counts, so a progress widget that is hidden but not yet
    // deleted still reads as active.
    bool activeProgress() const {
        return view_->findChild<QWidget*>(QStringLiteral("profileProgress")) != nullptr;
    }

    // Gives the same path whatever the dialog is asked for, so one call serves an export and the
    // import that follows. The path is captured by value because the callback outlives this
    // function.
    void answerFileDialog(const QString& path) {
        ProfileFileDialog::setAnswerSource(
            [path](ProfileFileDialog::Purpose, const QString&) { return path; });
    }

    // Without a toast the result is an empty string, so a comparison fails with a readable message
    // instead of following a null pointer.
    QString toast() const {
        CustomSnackBar* bar = currentSnackBar();
        return bar ? bar->text() : QString();
    }

    // The reference that expectConfigured() compares with; it has meaning after
    // connectConfigured() has filled it.
    emulator::MultiButtonSettings configured_;
    // A folder for each test; QTemporaryDir deletes it with its files when the fixture goes.
    QTemporaryDir files_;
};

// Follows the settings through a full circle: configured, reset by the button, then written back
// by the toast's action. The last check reads flash, so an undo that restored just the working
// state would fail.
TEST_F(ProfileMenuTest, UndoAfterAFactoryResetPutsTheSettingsBack) {
    auto firmware = connectConfigured();
    // Stands in for the confirmation; it must be in place before the click that asks.
    FactoryResetDialog::setAnswerSource([](QWidget*) { return true; });
    click("factoryResetButton");
    ASSERT_TRUE(emulated_->waitIdle());
    settle();
    // Proves that the name really went from "Studio" to the factory one. Without this a reset that
    // did nothing would make the undo look successful.
    ASSERT_EQ(firmware->working().bleName, "PTT Button") << "the reset happened";

    CustomSnackBar* bar = currentSnackBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(), QStringLiteral("Factory reset successful!"));
    auto* undo = bar->findChild<QPushButton*>(QStringLiteral("snackBarAction"));
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->accessibleName(), QStringLiteral("Undo"));
    QTest::mouseClick(undo, Qt::LeftButton);
    // The undo writes every button and reads every macro slot back: on a
    // loaded machine that takes longer than the default wait.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return toast().startsWith(QStringLiteral("The previous settings are back.")); },
        60000));
    // Nothing the device cannot report was written by this tool here.
    EXPECT_TRUE(toast().endsWith(QStringLiteral(
        "The loop values and status colours were not known and were not restored.")));
    // The toast shows that the undo reported its result; waiting for idle as well makes sure no
    // traffic is still under way when flash is read.
    ASSERT_TRUE(emulated_->waitIdle());
    expectConfigured(firmware->flash());
}

// The exported file is the sole carrier of the configuration between the two halves: the device is
// wiped in between, and the import has to rebuild it from desk.json.
TEST_F(ProfileMenuTest, ExportedProfileImportsBackThroughTheMenu) {
    auto firmware = connectConfigured();
    const QString path = files_.filePath(QStringLiteral("desk.json"));
    answerFileDialog(path);
    trigger("exportProfileEntry");
    EXPECT_EQ(toast(), QStringLiteral("Profile exported."));
    ASSERT_TRUE(QFile::exists(path));

    // The device goes back to its factory state, in flash too: only the
    // import can bring the configuration back.
    const emulator::MultiButtonSettings factory = emulator::MultiButtonDevice().working();
    // Replaces both copies; if flash kept the old settings, the final check could pass without the
    // import having stored anything.
    firmware->setWorking(factory);
    firmware->setFlash(factory);
    // Confirms that the wiped state differs from the configured one in a button field and in a
    // device field, so the later match means something.
    ASSERT_NE(firmware->flash().buttons[2].keyMode, 3);
    ASSERT_NE(firmware->flash().bleName, "Studio");
    std::vector<ProfileChange> shown;
    // The callback writes into a local by reference. That holds because trigger() waits until the
    // import is over, while the local still exists.
    ImportSummaryDialog::setAnswerSource(
        [&shown](const QString& source, const std::vector<ProfileChange>& changes) {
            // The question names the file without its folder, although the file dialog answered
            // with a full path.
            EXPECT_EQ(source, QStringLiteral("desk.json"));
            shown = changes;
            // True accepts the changes and lets the import write.
            return true;
        });
    trigger("importProfileEntry");
    expectConfigured(firmware->flash());
    EXPECT_FALSE(shown.empty()) << "the changes were shown first";
    EXPECT_EQ(toast(), QStringLiteral("Profile \"desk.json\" written to the device."));
    auto* undo = currentSnackBar()->findChild<QPushButton*>(QStringLiteral("snackBarAction"));
    EXPECT_NE(undo, nullptr) << "an import can be undone";
}

TEST_F(ProfileMenuTest, AWrongFileIsRefusedNamingTheFieldAndWritesNothing) {
    auto firmware = connectConfigured();
    const QString path = files_.filePath(QStringLiteral("desk.json"));
    answerFileDialog(path);
    // A real export supplies a valid file, so the one value edited below is the reason for the
    // refusal.
    trigger("exportProfileEntry");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Relies on the exact spelling in the exported text. If it did not match, the file would stay
    // valid, the import would go ahead and the toast check would fail.
    QByteArray json = file.readAll().replace("\"blePower\": 5", "\"blePower\": 12");
    // Reading left the position at the end of the file. Emptying it first keeps the edited text
    // from being added after the original.
    file.resize(0);
    file.write(json);
    file.close();
    // The export happened before this point, so the frames counted below belong to the import
    // alone.
    firmware->clearReceived();

    trigger("importProfileEntry");
    EXPECT_EQ(toast(), QStringLiteral("The profile was not applied. device.blePower: must be "
                                      "0..10, not 12"));
    EXPECT_EQ(currentSnackBar()->color(), MyStyles::failure());
    // Stricter than "no writes": the file is turned down before the device is even read.
    EXPECT_TRUE(firmware->receivedFrames().empty());
}

// No device is attached here. The entries must still exist with a text, greyed out rather than
// missing.
TEST_F(ProfileMenuTest, EntriesNeedAMultiButtonDevice) {
    start(QStringLiteral("en"));
    for (const char* entry : {"exportProfileEntry", "importProfileEntry", "restoreSnapshotEntry"}) {
        auto* action = view_->findChild<QAction*>(QString::fromLatin1(entry));
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->isEnabled()) << entry;
        EXPECT_FALSE(action->text().isEmpty()) << entry;
    }
}

// Before an import writes anything, the person sees every setting it
// changes, old → new, and "Cancel" leaves the device untouched.
TEST_F(ProfileMenuTest, AnImportShowsItsChangesAndCancelWritesNothing) {
    auto firmware = connectConfigured();
    const QString path = files_.filePath(QStringLiteral("desk.json"));
    answerFileDialog(path);
    trigger("exportProfileEntry");
    // Only button 2's work mode and the name differ from the file now.
    emulator::MultiButtonSettings changed = configured_;
    // The device now has mode 1 and "Kitchen" while the file holds mode 3 and "Studio", so exactly
    // two lines are expected.
    changed.buttons[2].keyMode = 1;
    changed.bleName = "Kitchen";
    firmware->setWorking(changed);
    firmware->setFlash(changed);
    firmware->clearReceived();

    std::vector<QString> lines;
    ImportSummaryDialog::setAnswerSource(
        [&lines](const QString&, const std::vector<ProfileChange>& changes) {
            // The changes are turned into text during the call, so nothing refers to the list
            // after the callback returns.
            for (const ProfileChange& change : changes)
                lines.push_back(ImportSummaryDialog::describe(change));
            // False is the answer "Cancel".
            return false;
        });
    trigger("importProfileEntry");
    // The order is checked too: the key's change comes before the device settings. The old value
    // is the device's, the new one the file's.
    const std::vector<QString> expected{
        QStringLiteral("Key 2, Work Mode: Mode 1: Press/Release Macro → Mode 3: Toggle Press Loop"),
        QStringLiteral("device settings, BLE Name: Kitchen → Studio"),
    };
    EXPECT_EQ(lines, expected);
    // Reading is allowed, since the summary needs the current settings to compare with; frames
    // with 0xAA in byte 2 are the writes.
    for (const auto& frame : firmware->receivedFrames())
        EXPECT_NE(frame[2], 0xAA) << "Cancel wrote nothing";
    EXPECT_EQ(firmware->flash().bleName, "Kitchen");
}

// Builds the dialog directly instead of going through the answer source, so its real widgets can
// be inspected. It is never shown.
TEST_F(ProfileMenuTest, TheRealImportQuestionListsTheChangesAndCancelIsTheDefault) {
    start(QStringLiteral("en"));
    // Key number, field, old value and new value, which the list joins to "Key 1, Brightness: 5 →
    // 9".
    const std::vector<ProfileChange> changes{
        {1, QStringLiteral("Brightness"), QStringLiteral("5"), QStringLiteral("9")}};
    ImportSummaryDialog dialog(QStringLiteral("desk.json"), changes, view_.get());
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("importSummaryList"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Key 1, Brightness: 5 → 9"));
    auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("importSummaryCancel"));
    ASSERT_NE(cancel, nullptr);
    // The default button is what Enter presses, so a hasty Enter does not start the import.
    EXPECT_TRUE(cancel->isDefault());
    EXPECT_NE(dialog.findChild<QLabel*>(QStringLiteral("importSummarySnapshot")), nullptr);
}

// The snapshots are offered by when they were taken and before what, not by
// file name; the one chosen is shown like an import before it is written.
TEST_F(ProfileMenuTest, RestoreListsSnapshotsByTimeAndAction) {
    auto firmware = connectConfigured();
    FactoryResetDialog::setAnswerSource([](QWidget*) { return true; });
    // The reset is what creates the snapshot to restore, and it also moves the device away from
    // the configured state.
    click("factoryResetButton");
    ASSERT_TRUE(emulated_->waitIdle());
    settle();
    ASSERT_EQ(firmware->working().bleName, "PTT Button");

    std::vector<QString> offered;
    SnapshotDialog::setAnswerSource(
        [&offered](const std::vector<SnapshotStore::Snapshot>& snapshots) {
            for (const SnapshotStore::Snapshot& snapshot : snapshots)
                offered.push_back(SnapshotDialog::describe(snapshot));
            // Picks the first snapshot offered. With an empty list it returns an empty path, and
            // the assertion on the offered lines then reports the problem.
            return snapshots.empty() ? QString() : snapshots.front().path;
        });
    bool asked = false;
    ImportSummaryDialog::setAnswerSource([&asked](const QString&, const auto&) {
        asked = true;
        return true;
    });
    trigger("restoreSnapshotEntry");
    ASSERT_FALSE(offered.empty());
    // Date, time and cause must make up the whole line; the anchors reject any added file name.
    const QRegularExpression line(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} — before a factory reset$"));
    EXPECT_TRUE(line.match(offered.front()).hasMatch()) << offered.front().toStdString();
    // A restore goes through the same summary question as an import from a file.
    EXPECT_TRUE(asked);
    ASSERT_TRUE(emulated_->waitIdle());
    expectConfigured(firmware->flash());
    EXPECT_TRUE(toast().startsWith(QStringLiteral("Snapshot \""))) << toast().toStdString();
}

// A profile made for another device is refused with the field and the
// reason, both in the window's language.
TEST_F(ProfileMenuTest, ARefusalGivesTheFieldAndTheReasonInTheWindowsLanguage) {
    start(QStringLiteral("zh"));
    // The factory settings are enough here, as the refusal depends on the slot count and not on
    // the configuration.
    auto firmware = emulated_->attachMultiButton();
    emulated_->scan();
    const QString path = files_.filePath(QStringLiteral("desk.json"));
    answerFileDialog(path);
    trigger("exportProfileEntry");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Read from the connected device, so the test holds for whatever slot count it reports.
    const int slotCount = controller().macroLen();
    // Claims one slot more than the device has: with 8 slots the file would say 9, and the message
    // would name 9 for the profile and 8 for the device.
    QByteArray json =
        file.readAll().replace(QStringLiteral("\"macroLen\": %1").arg(slotCount).toUtf8(),
                               QStringLiteral("\"macroLen\": %1").arg(slotCount + 1).toUtf8());
    file.resize(0);
    file.write(json);
    file.close();
    firmware->clearReceived();

    trigger("importProfileEntry");
    EXPECT_EQ(toast(), QStringLiteral("配置文件未应用。device.macroLen：该配置文件适用于 %1 "
                                      "个宏槽位；此设备有 %2 个")
                           .arg(slotCount + 1)
                           .arg(slotCount));
    EXPECT_TRUE(firmware->receivedFrames().empty());
}

} // namespace
} // namespace pttkeys::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"
#include "screenshot_folder.h"
#include "ui/panels/macro/macro_block.h"
#include "ui/panels/macro/macro_step_row.h"
#include "ui/theme/my_styles.h"
#include "ui/theme/my_theme.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pttkeys::test {
namespace {

// Runs the macro tab end to end against an emulated device. Macro slots are written into the
// emulated firmware, a scan makes the application read them, and the tests then compare rows,
// toasts and flash contents with what went in. connectOnMacroTab has to run before anything is
// looked up, because it starts the view in the wanted language, attaches the device and waits
// until the read is over. Tests that loop over cases drop view_ and emulated_ after each round, so
// a round never sees the steps or the toast of the one before.
class MacroEditorPanelTest : public HomeViewTest {
protected:
    // A multi-button device whose button 0 holds two press steps and one
    // release step, shown on the "Macro Editor" tab.
    std::shared_ptr<emulator::MultiButtonDevice> connectOnMacroTab(const char* language = "en") {
        start(QString::fromLatin1(language));
        auto firmware = emulated_->attachMultiButton();
        auto settings = firmware->working();
        auto& stored = settings.buttons[0].macroSlots;
        // A device slot lists report id, delay, data length and bytes. MacroEntry takes length
        // before delay, so values can't be copied across as they stand.
        stored[0] = {6, 1000, 8, {1, 0, 6, 25, 0, 0, 0, 0}};
        stored[1] = {7, 20, 4, {0, 0, 0, 0xFF}};
        stored[8] = {5, 30, 2, {0xE9, 0}};
        firmware->setWorking(settings);
        // The scan comes after setWorking, so that the first read already finds the prepared
        // steps.
        emulated_->scan();
        click("tabMacroEditor");
        EXPECT_TRUE(emulated_->waitIdle());
        settle();
        firmware->clearReceived();
        return firmware;
    }

    MacroBlock* block(const char* name) { return find<MacroBlock>(name); }
};

TEST_F(MacroEditorPanelTest, TheTabShowsTheStepsReadFromTheDevice) {
    auto firmware = connectOnMacroTab();
    MacroBlock* press = block("pressMacroBlock");
    MacroBlock* release = block("releaseMacroBlock");
    ASSERT_TRUE(press && release);
    ASSERT_EQ(press->rows().size(), 2);
    ASSERT_EQ(release->rows().size(), 1);
    // Each list counts its steps from 1; the slot is in the tooltip.
    EXPECT_EQ(find<QLabel>("pressStep2Slot")->text(), QStringLiteral("2"));
    EXPECT_EQ(find<QLabel>("releaseStep1Slot")->text(), QStringLiteral("1"));
    // Slots 0 to 7 belong to the press list, so slot 8 is the first release step and is counted as
    // 1.
    EXPECT_EQ(find<QLabel>("releaseStep1Slot")->toolTip(), QStringLiteral("Device slot 8"));
    EXPECT_EQ(find<QLabel>("releaseStep1Slot")->accessibleName(), QStringLiteral("Release step 1"));
    EXPECT_EQ(find<QLineEdit>("pressStep1Delay")->text(), QStringLiteral("1000"));
    // A byte read from the device stays unsigned: the wheel's 0xFF is held as 255, not as -1.
    EXPECT_EQ(press->rows()[1]->entry().data, (std::vector<int>{0, 0, 0, 255}));
    EXPECT_TRUE(press->isVisible());
    EXPECT_TRUE(release->isVisible());

    // Another button: its own (empty) lists replace these.
    controller().switchKey(1);
    // The block pointers taken above are used again after the switch; only the rows inside a block
    // are replaced.
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_TRUE(press->rows().isEmpty());
    EXPECT_TRUE(block("pressMacroBlock")->emptyBox()->isVisible());
}

TEST_F(MacroEditorPanelTest, SaveReportsItsOutcomeAndTheDeviceHoldsTheSteps) {
    struct Case {
        bool failWrites;
        const char* toast;
        QColor color;
    } cases[] = {
        {false, "Settings saved successfully!", MyStyles::success()},
        {true, "Save settings failed!", MyStyles::failure()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        auto firmware = connectOnMacroTab();
        // A copy of the flash from before the edits, to compare with after a failed save.
        const auto before = firmware->flash().buttons[0].macroSlots;
        click("pressAddEntry");
        auto* delay = find<QLineEdit>("pressStep3Delay");
        ASSERT_NE(delay, nullptr);
        // Selecting the text first makes the typed digits replace the delay the new step came
        // with.
        delay->selectAll();
        QTest::keyClicks(delay, QStringLiteral("250"));
        click("releaseStep1Remove");
        // Faults are set only now, so the read and the edits before the save still succeed.
        firmware->setFaults({.failWrites = c.failWrites});
        click("macroSaveButton");
        ASSERT_TRUE(emulated_->waitIdle());
        CustomSnackBar* bar = currentSnackBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->text(), QString::fromLatin1(c.toast));
        EXPECT_EQ(bar->color(), c.color);

        // Kept in a local because the reference on the next line points into it.
        const auto flash = firmware->flash();
        const auto& stored = flash.buttons[0].macroSlots;
        if (c.failWrites) {
            EXPECT_EQ(stored, before) << "nothing reached the flash";
        } else {
            EXPECT_EQ(stored[0].reportId, 6);
            EXPECT_EQ(stored[1].data[3], 0xFF);
            // The new step, widened to a keyboard step, with the typed delay.
            EXPECT_EQ(stored[2].reportId, 6);
            EXPECT_EQ(stored[2].dataLength, 8);
            EXPECT_EQ(stored[2].delayMs, 250u);
            // Report id 0 marks a slot without a step. Two stored steps and the added one fill
            // slots 0 to 2, so slot 3 is the first free one.
            EXPECT_EQ(stored[3].reportId, 0);
            EXPECT_EQ(stored[8].reportId, 0) << "the removed release step is gone";
        }
        view_.reset();
        emulated_.reset();
    }
}

TEST_F(MacroEditorPanelTest, TheNinthStepShowsTheLimitInTheChosenLanguage) {
    const struct {
        const char* language;
        const char* toast;
    } cases[] = {{"en", "Max macro length: 8"}, {"zh", "最大宏长度: 8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        connectOnMacroTab(c.language);
        // Two steps are there already, so six clicks fill the list to 8 and the seventh asks for a
        // ninth, which is refused with the toast.
        for (int i = 0; i < 7; ++i)
            click("pressAddEntry");
        EXPECT_EQ(block("pressMacroBlock")->rows().size(), 8);
        CustomSnackBar* bar = currentSnackBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->text(), QString::fromUtf8(c.toast));
        EXPECT_EQ(bar->color(), MyStyles::failure());
        view_.reset();
        emulated_.reset();
    }
}

// Pictures of the assembled tab for the documentation when
// PTTKEYS_SCREENSHOT_DIR names a folder: a step of every kind, read from the
// device, in English and in Chinese.
TEST_F(MacroEditorPanelTest, ScreenshotsOfTheTab) {
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set PTTKEYS_SCREENSHOT_DIR to render the pictures";
    for (const char* language : {"en", "zh"}) {
        start(QString::fromLatin1(language));
        view_->resize(1100, 900);
        auto firmware = emulated_->attachMultiButton();
        auto settings = firmware->working();
        auto& stored = settings.buttons[0].macroSlots;
        stored[0] = {6, 1000, 8, {1, 0, 6, 25, 0, 0, 0, 0}};
        // As signed bytes this is the left button held, 10 to the right, -10 vertically and one
        // wheel notch of -1.
        stored[1] = {7, 20, 4, {1, 10, 0xF6, 0xFF}};
        stored[8] = {5, 30, 2, {0xE9, 0}};
        // Each coordinate is stored low byte first: 0x00, 0x40 is 16384, about half of the full
        // range of 32767, so the step points at the middle of the screen.
        stored[9] = {3, 10, 6, {0, 0, 0x40, 0, 0x40, 0}};
        stored[10] = {4, 50, 3, {1, 2, 0xFF}};
        firmware->setWorking(settings);
        emulated_->scan();
        click("tabMacroEditor");
        ASSERT_TRUE(emulated_->waitIdle());
        settle();
        const QPixmap picture = view_->grab();
        EXPECT_TRUE(picture.save(QDir(folder).filePath(
            QStringLiteral("macro-tab-%1.png").arg(QString::fromLatin1(language)))));
        view_.reset();
        emulated_.reset();
    }
    // The style sheet belongs to the application, so it is emptied for tests that run later in the
    // same process.
    qApp->setStyleSheet(QString());
}

} // namespace
} // namespace pttkeys::test

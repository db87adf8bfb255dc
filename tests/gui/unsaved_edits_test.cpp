// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/hex_bytes.h"
#include "ui/dialogs/profile_file_dialog.h"
#include "unsaved_edits_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace pttkeys::test {
namespace {

// Drives the window over an emulated device and checks what becomes of macro edits that are not
// saved yet: they are marked on the chip and the tab, outlive a switch of button or tab and an
// export, and are asked about before a new read or a close. A test edits through buttons found by
// name, calls settle(), then compares the window, the controller and what the device received or
// holds. Answers to a dialog are installed before the action that opens it, because the dialog
// takes them from a shared source.
TEST_F(UnsavedEditsTest, ChipAndTabAreMarkedUntilTheEditIsSaved) {
    auto firmware = connectOnMacroTab();
    EXPECT_FALSE(marked("keyChip_0"));
    // Two entries, so that slot 1 is filled too; the check after the save looks at that second
    // slot.
    click("pressAddEntry");
    click("pressAddEntry");
    settle();
    EXPECT_TRUE(marked("keyChip_0"));
    EXPECT_TRUE(marked("tabMacroEditor"));
    EXPECT_FALSE(marked("keyChip_1"));

    // Another button and tab keep the edit and its mark.
    click("keyChip_1");
    settle();
    click("tabKeyConfig");
    settle();
    EXPECT_TRUE(marked("keyChip_0"));
    EXPECT_FALSE(marked("tabMacroEditor")) << "the tab marks the shown button only";
    click("keyChip_0");
    click("tabMacroEditor");
    settle();
    EXPECT_TRUE(marked("tabMacroEditor"));
    EXPECT_EQ(controller().macroConfig().pressMacroEntries().size(), 2u);

    firmware->clearReceived();
    click("macroSaveButton");
    settle();
    EXPECT_FALSE(marked("keyChip_0"));
    EXPECT_FALSE(marked("tabMacroEditor"));
    EXPECT_EQ(firmware->working().buttons[0].macroSlots[1].reportId, 6);
}

TEST_F(UnsavedEditsTest, ReadingAgainOverEditsAsksAndCancelReadsNothing) {
    auto firmware = connectOnMacroTab();
    click("pressAddEntry");
    settle();
    answer(Answer::cancel);
    // F5 starts the new read, and the question has to come before it.
    QTest::keyClick(view_.get(), Qt::Key_F5);
    settle();
    ASSERT_EQ(asked_.size(), 1);
    EXPECT_TRUE(asked_.front().contains(QStringLiteral("Macro Editor")));
    // connectOnMacroTab() emptied this list, so it also shows that adding an entry sends nothing
    // by itself.
    EXPECT_TRUE(firmware->receivedFrames().empty());
    EXPECT_EQ(controller().macroConfig().pressMacroEntries().size(), 1u);

    answer(Answer::discard);
    QTest::keyClick(view_.get(), Qt::Key_F5);
    settle();
    EXPECT_FALSE(firmware->receivedFrames().empty());
    // The device holds no press entries, so reading it again drops the one that was added.
    EXPECT_TRUE(controller().macroConfig().pressMacroEntries().empty());
    EXPECT_FALSE(marked("keyChip_0"));
}

TEST_F(UnsavedEditsTest, ClosingWithEditsAsksToSaveDiscardOrStay) {
    auto firmware = connectOnMacroTab();
    click("pressAddEntry");
    settle();

    answer(Answer::cancel);
    view_->close();
    settle();
    EXPECT_TRUE(view_->isVisible());
    EXPECT_TRUE(offeredSave_);

    answer(Answer::saveAll);
    view_->close();
    // The window may hide only after close() has returned, so its visibility is polled.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !view_->isVisible(); }));
    settle();
    EXPECT_EQ(firmware->flash().buttons[0].macroSlots[0].reportId, 6) << "saved before closing";
}

TEST_F(UnsavedEditsTest, SaveAndAddEntryWaitForASlowRead) {
    auto firmware = connectOnMacroTab();
    emulated_->backend().setLatency(std::chrono::milliseconds(15));
    click("keyChip_1");
    // One pass of the event loop instead of settle(), so that the delayed read of button 1 is
    // still under way when the three buttons are looked at.
    QCoreApplication::processEvents();
    auto* save = find<QPushButton>("macroSaveButton");
    auto* add = find<QPushButton>("pressAddEntry");
    auto* addRelease = find<QPushButton>("releaseAddEntry");
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(add->isEnabled());
    EXPECT_FALSE(addRelease->isEnabled());
    settle();
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(add->isEnabled());
    EXPECT_TRUE(addRelease->isEnabled());
}

TEST_F(UnsavedEditsTest, AnExportKeepsTheEditsAndTheChosenButton) {
    auto firmware = connectOnMacroTab();
    click("keyChip_2");
    settle();
    click("pressAddEntry");
    settle();
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("desk.json"));
    // Takes the place of the file dialog. The path is captured by value, since the source stays
    // installed until TearDown().
    ProfileFileDialog::setAnswerSource(
        [path](ProfileFileDialog::Purpose, const QString&) { return path; });
    auto* exportEntry = view_->findChild<QAction*>(QStringLiteral("exportProfileEntry"));
    ASSERT_NE(exportEntry, nullptr);
    exportEntry->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] {
        return emulated_->waitIdle() &&
               !view_->findChild<QWidget*>(QStringLiteral("profileProgress"));
    }));
    settle();
    EXPECT_EQ(controller().currentButton(), 2);
    EXPECT_TRUE(find<QPushButton>("keyChip_2")->isChecked());
    EXPECT_TRUE(marked("keyChip_2"));
    EXPECT_EQ(controller().macroConfig().pressMacroEntries().size(), 1u);
}

// In work mode 2 the press list is not shown; a save writes it back exactly
// as the device holds it, a one-byte keyboard step included.
TEST_F(UnsavedEditsTest, AHiddenListGoesBackAsItWasRead) {
    // connectOnMacroTab() is not used here: the settings have to be in the device before scan()
    // lets the window read them.
    start(QStringLiteral("en"));
    auto firmware = emulated_->attachMultiButton();
    emulator::MultiButtonSettings settings = firmware->working();
    settings.buttons[0].keyMode = 2;
    for (int slot = 0; slot < 4; ++slot)
        settings.buttons[0].macroSlots[static_cast<std::size_t>(slot)] = {6, 10, 1, {}};
    firmware->setWorking(settings);
    emulated_->scan();
    click("tabMacroEditor");
    settle();
    ASSERT_FALSE(find<QWidget>("pressMacroBlock")->isVisible());
    EXPECT_FALSE(marked("keyChip_0")) << "showing a step is no edit";
    firmware->clearReceived();
    click("macroSaveButton");
    settle();
    std::vector<protocol::Bytes> steps;
    for (const auto& frame : firmware->receivedFrames())
        if (frame[2] == 0xAA && frame[3] == 0x13 && frame[5] == 3)
            steps.push_back(frame);
    ASSERT_FALSE(steps.empty());
    // The slot set as {6, 10, 1} comes back as 06, 0A and 01 at offsets 6, 10 and 11 of the frame.
    EXPECT_EQ(steps.front(), hexBytes("72 73 AA 13 00 03 06 00 00 00 0A 01", 64));
}

} // namespace
} // namespace pttkeys::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"
#include "ui/legacy/legacy_key_screen.h"
#include "ui/legacy/legacy_text_field.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"
#include "ui/widgets/virtual_key_button.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>

namespace pttkeys::test {
namespace {

// The whole screen against an emulated older device: keys picked on the
// legacy screen go out with the header's download, the header's clear
// empties the edit, and what each outcome toasts.
class LegacyHeaderActionsTest : public HomeViewTest {
protected:
    // Starts an English window with a legacy device and finds its key screen. The log is cleared
    // last, so that the frames sent by the first scan do not count in downloadsReceived().
    void startWithLegacyDevice() {
        start(QStringLiteral("en"));
        device_ = emulated_->attachLegacy();
        emulated_->scan();
        settle();
        // The screen belongs to the window, so this pointer is good only until view_ is reset.
        // Each start looks it up again.
        screen_ = view_->findChild<LegacyKeyScreen*>();
        ASSERT_TRUE(screen_);
        device_->clearReceived();
    }

    void clickKey(const char* objectName) {
        auto* key = screen_->findChild<VirtualKeyButton*>(QString::fromLatin1(objectName));
        ASSERT_TRUE(key) << objectName;
        QTest::mouseClick(key, Qt::LeftButton);
        settle();
    }

    // Counts frames with 0xAA, 0x02 at indexes 2 and 3. These frames do not carry the report id,
    // so every index is one lower than in the full report.
    int downloadsReceived() const {
        int count = 0;
        for (const auto& frame : device_->receivedFrames())
            count += frame[2] == 0xAA && frame[3] == 0x02 ? 1 : 0;
        return count;
    }

    // Without a snack bar the text is empty, so a comparison with an expected message fails
    // instead of using a null pointer.
    QString toast() const {
        CustomSnackBar* bar = currentSnackBar();
        return bar ? bar->text() : QString();
    }

    std::shared_ptr<emulator::LegacyDevice> device_;
    LegacyKeyScreen* screen_ = nullptr;
};

TEST_F(LegacyHeaderActionsTest, DownloadSendsThePickedKeysAndClearEmptiesTheEdit) {
    startWithLegacyDevice();
    clickKey("key_LetterA_04");
    clickKey("key_Alt_04");
    click("saveDeviceButton");
    ASSERT_TRUE(emulated_->waitIdle());
    settle();
    // A single click on the download is expected to send two frames of this command.
    EXPECT_EQ(downloadsReceived(), 2);
    // Both picked keys have the code 0x04, so the position alone tells them apart: byte 0 holds
    // the modifier bits, where 0x04 is left Alt, and byte 2 holds the first ordinary key, where
    // 0x04 is A.
    EXPECT_EQ(device_->assignment(1).data.at(0), 0x04) << "Alt in the modifier byte";
    EXPECT_EQ(device_->assignment(1).data.at(2), 0x04) << "A as the first key";
    EXPECT_EQ(toast(), QStringLiteral("Download settings successful!"));

    // Typing into Key Up gives the clear a text to empty besides the picked keys.
    QTest::keyClicks(screen_->keyUpField()->edit(), QStringLiteral("bye"));
    click("clearSelectionButton");
    settle();
    EXPECT_TRUE(controller().legacyAssignment().selectedKeys().isEmpty());
    EXPECT_TRUE(controller().legacyAssignment().selectedSpecialKeys().isEmpty());
    EXPECT_EQ(screen_->keyUpField()->edit()->text(), QString());
}

TEST_F(LegacyHeaderActionsTest, AnEmptyEditOrAnUnsendableTextWritesNothing) {
    startWithLegacyDevice();
    click("saveDeviceButton");
    ASSERT_TRUE(emulated_->waitIdle());
    settle();
    EXPECT_TRUE(toast().startsWith(QStringLiteral("Please select at least one button")));

    // Chinese text arrives through the input method, as it would when typed.
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("\u4f60\u597d"));
    QCoreApplication::sendEvent(screen_->keyDownField()->edit(), &typed);
    // This makes sure that the field accepted the text. The refusal below then comes from the
    // download's own check and not from an edit that stayed empty.
    ASSERT_TRUE(controller().legacyAssignment().hasKeyDownText());
    click("saveDeviceButton");
    ASSERT_TRUE(emulated_->waitIdle());
    settle();
    EXPECT_TRUE(toast().startsWith(QStringLiteral("Texts can only hold"))) << toast().toStdString();
    // The log was last cleared at the start, so this one count covers both clicks: neither the
    // empty edit nor the Chinese text sent a download.
    EXPECT_EQ(downloadsReceived(), 0);
}

TEST_F(LegacyHeaderActionsTest, ReadFromDeviceTellsItsOutcome) {
    const struct {
        const char* name;
        emulator::Faults faults;
        const char* toast;
    } cases[] = {
        {"a good reply", {}, "Settings read successfully!"},
        {"an unexpected reply", {.wrongCommand = true}, "Read settings failed!"},
        {"writes fail", {.failWrites = true}, "Read settings failed!"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        startWithLegacyDevice();
        // The fault is set after the scan has succeeded, so it hits the read that the button asks
        // for and not the connection.
        device_->setFaults(t.faults);
        click("readSettingsButton");
        ASSERT_TRUE(emulated_->waitIdle());
        // The message may appear a little after the controller is idle, so the test waits for the
        // bar before reading its text.
        ASSERT_TRUE(QTest::qWaitFor([] { return currentSnackBar() != nullptr; }));
        EXPECT_EQ(toast(), QString::fromLatin1(t.toast));
        view_.reset();
        emulated_.reset();
    }
}

TEST_F(LegacyHeaderActionsTest, LanguageSwitchShowsTheTablesOfTheNewLanguage) {
    start(QStringLiteral("zh"));
    screen_ = view_->findChild<LegacyKeyScreen*>();
    ASSERT_TRUE(screen_);
    // The key is looked up on each call and not kept in a variable, because new tables may bring
    // new key buttons and leave an old pointer dangling.
    auto mouseLeft = [this] {
        return screen_->findChild<VirtualKeyButton*>(QStringLiteral("key_MouseLeft_01"));
    };
    ASSERT_TRUE(mouseLeft());
    EXPECT_EQ(mouseLeft()->key()->title, QStringLiteral("\u5de6\u952e"));

    // The icon steps from Chinese through Arabic to English.
    for (int press = 0; press < 2; ++press) {
        click("languageButton");
        ASSERT_TRUE(emulated_->waitIdle());
        settle();
    }
    ASSERT_TRUE(mouseLeft());
    EXPECT_EQ(mouseLeft()->key()->title, QStringLiteral("Left"));
    // The pointers are compared, not the texts. The button must hold the very key object of the
    // controller's current table; an equal copy would not do.
    EXPECT_EQ(
        mouseLeft()->key().get(),
        controller().legacyAssignment().mouseKeyboardEntityLists().list.at(0).list.at(0).get())
        << "the keyboard draws the controller's new table";
    auto* label = screen_->findChild<QLabel*>(QStringLiteral("keyDownTextLabel"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QStringLiteral("Key Down:"));
}

} // namespace
} // namespace pttkeys::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/assistive_input.h"
#include "support/emulated_controller.h"
#include "ui/dialogs/unsaved_changes_dialog.h"
#include "ui/legacy/legacy_button_tabs.h"
#include "ui/legacy/legacy_key_screen.h"
#include "ui/legacy/legacy_text_field.h"
#include "ui/legacy/toggle_switch.h"
#include "ui/legacy/work_mode_card.h"
#include "ui/widgets/keyboard_gen.h"
#include "ui/widgets/virtual_key_button.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace pttkeys;
using namespace pttkeys::test;

namespace {

// Shows the legacy key screen alone, without the rest of the window, over an emulated controller.
// Tests that look only at the edit start without a device; device_ is then null, and
// getsReceived() must not be called.
class LegacyKeyScreenTest : public ::testing::Test {
protected:
    // The program's start: controller, screen, watchers, first scan (with a
    // legacy device when asked), all settled.
    void startWithDevice(bool attachDevice = true) {
        emulated_ = std::make_unique<EmulatedController>();
        if (attachDevice)
            device_ = emulated_->attachLegacy();
        // The order follows the program's start: the device is attached and the screen exists
        // before onInit() scans, so the first scan finds the device and the screen is there for
        // its result.
        screen_ = std::make_unique<LegacyKeyScreen>(controller());
        screen_->show();
        controller().onInit();
        ASSERT_TRUE(emulated_->waitIdle());
        settle();
    }

    void TearDown() override {
        // The screen was built on the controller inside emulated_, so it has to go first.
        screen_.reset();
        emulated_.reset();
    }

    // Waits until the controller has nothing queued, running or waiting and
    // the posted events (language changes, refreshes) have arrived.
    void settle() {
        if (emulated_) {
            // An EXPECT is used so that a controller that does not become idle is reported while
            // the posted events are still delivered.
            EXPECT_TRUE(emulated_->waitIdle());
        }
        // Events already posted are sent first; processEvents() then handles what is still
        // pending, including what those events led to.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    HomeController& controller() { return emulated_->controller(); }

    VirtualKeyButton* key(const char* objectName) const {
        auto* found = screen_->findChild<VirtualKeyButton*>(QString::fromLatin1(objectName));
        // An ASSERT cannot be used in a function that returns a value. A missing key is therefore
        // reported here and returned as null, which clickKey() checks before it clicks.
        EXPECT_TRUE(found) << objectName;
        return found;
    }
    void clickKey(const char* objectName) {
        if (VirtualKeyButton* k = key(objectName))
            QTest::mouseClick(k, Qt::LeftButton);
        settle();
    }
    QPushButton* tab(int index) const { return screen_->buttonTabs()->tab(index); }

    // The marked keys of all five keyboards, as their object names.
    QStringList checkedKeys() const {
        QStringList names;
        for (KeyboardGen* keyboard : screen_->keyboards())
            for (VirtualKeyButton* k : keyboard->findChildren<VirtualKeyButton*>())
                if (k->isChecked())
                    names << k->objectName();
        // Sorting makes the result independent of the order in which the keyboards and their keys
        // are visited, so two selections can be compared directly.
        names.sort();
        return names;
    }

    // Marks a key on every keyboard the way a decoded reply does.
    void markOnEveryKeyboard() {
        // The keys are selected in the controller and not by clicks, because a click on a key
        // would empty the Key Down text. A test can so have marked keys and a typed text at the
        // same time.
        HomeController& c = controller();
        c.legacyAssignment().selectKey(c.legacyAssignment().mouseKeyboardEntityLists(),
                                       QStringLiteral("01"));
        c.legacyAssignment().selectKey(c.legacyAssignment().computerKeyboardEntityLists(),
                                       QStringLiteral("94,01"));
        c.legacyAssignment().selectKey(c.legacyAssignment().alphabetKeyboardEntityLists(),
                                       QStringLiteral("04"));
        c.legacyAssignment().selectKey(c.legacyAssignment().navigationKeyboardEntityLists(),
                                       QStringLiteral("4a"));
        c.legacyAssignment().selectKey(c.legacyAssignment().numericKeyboardEntityLists(),
                                       QStringLiteral("59"));
        // The selections above change the controller's data; update() and settling bring the marks
        // onto the screen.
        c.update();
        settle();
    }

    std::vector<emulator::Bytes> getsReceived() const {
        std::vector<emulator::Bytes> gets;
        // Collects the read requests, 0xAA followed by 0x01. Index 4 of such a frame is the
        // button's number, counted from 1.
        for (const auto& frame : device_->receivedFrames())
            if (frame[2] == 0xAA && frame[3] == 0x01)
                gets.push_back(frame);
        return gets;
    }

    // Members are destroyed in reverse order, so the screen also goes before the controller when
    // TearDown() has not reset them.
    std::unique_ptr<EmulatedController> emulated_;
    std::unique_ptr<LegacyKeyScreen> screen_;
    std::shared_ptr<emulator::LegacyDevice> device_;
};

} // namespace

TEST_F(LegacyKeyScreenTest, FirstTypedCharacterUnmarksEveryKeyboardAndDeletingKeepsKeys) {
    startWithDevice(false);
    markOnEveryKeyboard();
    // One key was marked on each of the five keyboards. This makes sure that there are marks to
    // lose before the typing starts.
    ASSERT_EQ(checkedKeys().size(), 5);
    for (KeyboardGen* keyboard : screen_->keyboards())
        EXPECT_FALSE(keyboard->findChildren<VirtualKeyButton*>().isEmpty());

    QLineEdit* keyDown = screen_->keyDownField()->edit();
    QTest::keyClicks(keyDown, QStringLiteral("x"));
    settle();
    EXPECT_TRUE(checkedKeys().isEmpty());
    EXPECT_TRUE(controller().legacyAssignment().hasKeyDownText());

    // The keys are marked again while "x" is still in the field, which sets up the opposite case:
    // the text goes away while keys are selected.
    markOnEveryKeyboard();
    QTest::keyClick(keyDown, Qt::Key_Backspace);
    settle();
    EXPECT_EQ(keyDown->text(), QString());
    EXPECT_FALSE(controller().legacyAssignment().hasKeyDownText());
    EXPECT_EQ(checkedKeys().size(), 5) << "emptying the text leaves the keys";
}

TEST_F(LegacyKeyScreenTest, AKeyClickEmptiesKeyDownButNotKeyUp) {
    startWithDevice(false);
    // Both fields hold text before the click, so the test shows that the click empties one of them
    // and leaves the other.
    QTest::keyClicks(screen_->keyDownField()->edit(), QStringLiteral("down"));
    QTest::keyClicks(screen_->keyUpField()->edit(), QStringLiteral("up"));
    clickKey("key_LetterA_04");
    EXPECT_EQ(screen_->keyDownField()->edit()->text(), QString());
    EXPECT_EQ(screen_->keyUpField()->edit()->text(), QStringLiteral("up"));
    EXPECT_EQ(checkedKeys(), QStringList{"key_LetterA_04"});
}

TEST_F(LegacyKeyScreenTest, CounterMarksPastOneHundredAndTheFieldStopsAtTwoHundred) {
    startWithDevice(false);
    QLineEdit* keyUp = screen_->keyUpField()->edit();
    auto* counter = screen_->findChild<QLabel*>(QStringLiteral("keyUpTextCounter"));
    ASSERT_TRUE(counter);
    QTest::keyClicks(keyUp, QString(101, QLatin1Char('a')));
    // The 100 shown by the counter is a mark and not a limit, so the 101st character is still
    // accepted.
    EXPECT_EQ(keyUp->text().size(), 101) << "the counter does not stop typing";
    EXPECT_EQ(counter->text(), QStringLiteral("101/100"));
    EXPECT_TRUE(counter->property("over").toBool());
    QTest::keyClicks(keyUp, QString(150, QLatin1Char('b')));
    // 101 and 150 characters make 251, of which the field keeps the first 200. The controller's
    // text must have the same length as the one shown.
    EXPECT_EQ(keyUp->text().size(), 200);
    EXPECT_EQ(controller().legacyAssignment().keyUpText->text().size(), 200);
}

TEST_F(LegacyKeyScreenTest, HexSwitchAndWorkModeOnlyChangeTheEdit) {
    startWithDevice(false);
    // This text can be read both as plain characters and as hex bytes, so a switch that converted
    // it would be noticed in either direction.
    QTest::keyClicks(screen_->keyDownField()->edit(), QStringLiteral("01 02"));
    QTest::mouseClick(screen_->hexSwitch(), Qt::LeftButton);
    EXPECT_TRUE(controller().legacyAssignment().hexMode());
    EXPECT_EQ(controller().legacyAssignment().keyDownText->text(), QStringLiteral("01 02"));
    QTest::mouseClick(screen_->hexSwitch(), Qt::LeftButton);
    EXPECT_FALSE(controller().legacyAssignment().hexMode());
    EXPECT_EQ(screen_->keyDownField()->edit()->text(), QStringLiteral("01 02"));

    QTest::mouseClick(screen_->workModeCard()->option(2), Qt::LeftButton);
    EXPECT_EQ(controller().legacyAssignment().workMode(), 2);
    EXPECT_TRUE(screen_->workModeCard()->option(2)->isChecked());
    EXPECT_FALSE(screen_->workModeCard()->option(1)->isChecked());
    // The clicks above went from the screen to the controller; this goes the other way. Setting
    // the mode in the controller must move the check mark without a click.
    controller().legacyAssignment().setWorkMode(0);
    EXPECT_TRUE(screen_->workModeCard()->option(0)->isChecked());
    EXPECT_FALSE(screen_->workModeCard()->option(2)->isChecked());
}

TEST_F(LegacyKeyScreenTest, TabsReadTheirButtonEvenWhenAlreadyCurrent) {
    startWithDevice();
    // The start has already read from the device, so those frames are dropped before the clicks
    // are counted.
    device_->clearReceived();
    QTest::mouseClick(tab(0), Qt::LeftButton);
    ASSERT_TRUE(emulated_->waitIdle());
    ASSERT_EQ(getsReceived().size(), 1u);
    // Buttons are counted from 1 in the frame and from 0 in the controller. Tab 0 therefore asks
    // for button 1, and tab 2 below asks for 3 while currentButton() is 2.
    EXPECT_EQ(getsReceived()[0][4], 1);

    QTest::mouseClick(tab(2), Qt::LeftButton);
    ASSERT_TRUE(emulated_->waitIdle());
    settle();
    // The log was not cleared after the first click, so the second read is the entry at index 1.
    ASSERT_EQ(getsReceived().size(), 2u);
    EXPECT_EQ(getsReceived()[1][4], 3);
    EXPECT_EQ(controller().currentButton(), 2);
    EXPECT_TRUE(tab(2)->isChecked());
    EXPECT_FALSE(tab(0)->isChecked());
}

TEST_F(LegacyKeyScreenTest, OneTabOnlyWhenTheDeviceHasOneButton) {
    startWithDevice(false);
    for (int index = 0; index < LegacyButtonTabs::kTabCount; ++index)
        EXPECT_TRUE(tab(index)->isVisible()) << index;
    EXPECT_EQ(tab(3)->text(), controller().buttonName4());

    // The flag alone is set here, with no device behind it; update() then lets the tabs follow.
    // The first tab stays visible and can still be clicked.
    controller().showAllButtons.set(false);
    controller().update();
    settle();
    EXPECT_TRUE(tab(0)->isVisible());
    for (int index = 1; index < LegacyButtonTabs::kTabCount; ++index)
        EXPECT_FALSE(tab(index)->isVisible()) << index;
    QTest::mouseClick(tab(0), Qt::LeftButton);
    EXPECT_EQ(controller().currentButton(), 0);
}

TEST_F(LegacyKeyScreenTest, PickedKeysSurviveADownloadAndATripToAnotherButton) {
    startWithDevice();
    // The three keys differ in kind: a modifier, a letter and a navigation key. All of them have
    // to come back from the device's reply.
    clickKey("key_Ctrl_01");
    clickKey("key_LetterQ_14");
    clickKey("key_Home_4a");
    QTest::mouseClick(screen_->workModeCard()->option(2), Qt::LeftButton);
    const QStringList picked = checkedKeys();
    ASSERT_EQ(picked.size(), 3);

    // The download runs to its end before the tab changes, so the device holds the keys and the
    // edit has nothing unsaved to ask about.
    EXPECT_TRUE(emulated_->run(controller().legacyAssignment().sendData()));
    QTest::mouseClick(tab(1), Qt::LeftButton);
    ASSERT_TRUE(emulated_->waitIdle());
    settle();
    // The second button was not written, and its read shows no keys and work mode 1. This wipes
    // the first button's marks from the screen, so the marks seen after returning to tab 0 come
    // from the device's reply and not from leftovers.
    EXPECT_TRUE(checkedKeys().isEmpty());
    EXPECT_TRUE(screen_->workModeCard()->option(1)->isChecked());

    QTest::mouseClick(tab(0), Qt::LeftButton);
    ASSERT_TRUE(emulated_->waitIdle());
    settle();
    EXPECT_EQ(checkedKeys(), picked);
    EXPECT_TRUE(screen_->workModeCard()->option(2)->isChecked());
    EXPECT_TRUE(tab(0)->isChecked());
}

TEST_F(LegacyKeyScreenTest, AnotherTabAsksBeforeItsReadDropsAnUnsavedEdit) {
    startWithDevice();
    clickKey("key_LetterQ_14");
    EXPECT_TRUE(tab(0)->text().endsWith(QStringLiteral(" \u25CF"))) << "marked unsaved";
    EXPECT_FALSE(tab(1)->text().endsWith(QStringLiteral(" \u25CF")));

    QStringList asked;
    // Replaces the dialog with a function that notes the question and gives a fixed answer, so no
    // real dialog waits for a person. The function holds a reference to the local list and must be
    // removed before the list goes out of scope.
    auto answer = [&asked](UnsavedChangesDialog::Answer given) {
        UnsavedChangesDialog::setAnswerSource([&asked, given](const QString& detail, bool) {
            asked << detail;
            return given;
        });
    };
    answer(UnsavedChangesDialog::Answer::cancel);
    device_->clearReceived();
    QTest::mouseClick(tab(1), Qt::LeftButton);
    settle();
    ASSERT_EQ(asked.size(), 1);
    // The question must name the button whose edit would be lost, which is the first one, and not
    // the one being opened.
    EXPECT_TRUE(asked[0].contains(controller().buttonName1())) << asked[0].toStdString();
    EXPECT_TRUE(getsReceived().empty()) << "nothing read over the edit";
    // Cancelling has to undo the click completely: the key stays marked and the check mark stays
    // on the first tab.
    EXPECT_EQ(checkedKeys(), QStringList{"key_LetterQ_14"});
    EXPECT_TRUE(tab(0)->isChecked());
    EXPECT_FALSE(tab(1)->isChecked());

    answer(UnsavedChangesDialog::Answer::discard);
    QTest::mouseClick(tab(1), Qt::LeftButton);
    ASSERT_TRUE(emulated_->waitIdle());
    settle();
    // The answer source is set on the class and not on one dialog, so it would otherwise outlive
    // this test with a reference to a list that is gone.
    UnsavedChangesDialog::setAnswerSource({});
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(controller().currentButton(), 1);
    EXPECT_TRUE(checkedKeys().isEmpty());
    EXPECT_FALSE(tab(0)->text().endsWith(QStringLiteral(" \u25CF")));
    // Nothing left to lose: the next tab asks nothing.
    QTest::mouseClick(tab(2), Qt::LeftButton);
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_EQ(asked.size(), 2);
}

// A screen reader checks a Work Mode option with its toggle action, not a
// click: the mode the option then shows is the mode downloaded.
TEST_F(LegacyKeyScreenTest, EachWorkModeOptionsToggleActionIsTheModeDownloaded) {
    startWithDevice();
    // An empty edit is not downloaded, so a short text gives each download something to send.
    QTest::keyClicks(screen_->keyDownField()->edit(), QStringLiteral("a"));
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        // Starts each round from a different mode, so that the toggle really changes something: 1
        // for mode 0, 2 for mode 1 and 0 for mode 2.
        controller().legacyAssignment().setWorkMode((mode + 1) % 3);
        settle();
        QRadioButton* option = screen_->workModeCard()->option(mode);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(option);
        ASSERT_NE(face, nullptr);
        ASSERT_NE(face->actionInterface(), nullptr);
        const QString toggle = QAccessibleActionInterface::toggleAction();
        // The action has to be offered by name as well, since assistive technology picks from this
        // list before it calls one.
        ASSERT_TRUE(face->actionInterface()->actionNames().contains(toggle));
        face->actionInterface()->doAction(toggle);
        settle();
        ASSERT_TRUE(option->isChecked());

        EXPECT_TRUE(emulated_->run(controller().legacyAssignment().sendData()));
        const std::vector<emulator::Bytes> downloads = device_->downloads(1);
        ASSERT_FALSE(downloads.empty());
        // The log grows with every round, so the newest download is the one to look at. Its byte
        // at index 6 carries the work mode.
        EXPECT_EQ(downloads.back()[6], mode);
    }
}

// Picked keys are what the button sends on press and release: both text
// fields show them while they hold no text of their own.
TEST_F(LegacyKeyScreenTest, PickedKeysShowInKeyDownAndKeyUp) {
    startWithDevice(false);
    // An English window's tables: a mouse button is named in English.
    controller().legacyAssignment().replaceKeyTables(KeyTableVariant::english);
    controller().update();
    settle();
    QLineEdit* fields[] = {screen_->keyDownField()->edit(), screen_->keyUpField()->edit()};
    // Reads both fields' accessible descriptions, so the test checks what a screen reader is told;
    // the placeholder text is checked separately below.
    const auto shown = [&fields] {
        QStringList texts;
        for (QLineEdit* field : fields)
            texts << field->accessibleDescription();
        return texts;
    };
    clickKey("key_LetterA_04");
    clickKey("key_Ctrl_01");
    // A was clicked before Ctrl, yet the text reads "Ctrl+A": modifiers come first whatever the
    // order of the clicks.
    EXPECT_EQ(shown(), (QStringList{"Ctrl+A", "Ctrl+A"}));
    for (QLineEdit* field : fields) {
        EXPECT_TRUE(field->placeholderText().contains(QStringLiteral("Ctrl+A")));
        // The picked keys appear only as a placeholder. The field's own text stays empty, so they
        // are not taken for something typed.
        EXPECT_EQ(field->text(), QString());
    }
    // Picking a mouse button replaces the keyboard keys, so "Ctrl+A" is gone and not joined to it.
    // A second click on the same button takes it back.
    clickKey("key_MouseLeft_01");
    EXPECT_EQ(shown(), (QStringList{"Mouse Left", "Mouse Left"}));
    clickKey("key_MouseLeft_01");
    EXPECT_EQ(shown(), (QStringList{"", ""})) << "nothing picked, nothing shown";
}

TEST_F(LegacyKeyScreenTest, ATextSetThroughAssistiveTechnologyIsTyped) {
    startWithDevice();
    // A key is picked first, so that there is a selection for the text to drop.
    clickKey("key_LetterQ_14");
    auto* keyDown = screen_->findChild<QLineEdit*>(QStringLiteral("keyDownText"));
    ASSERT_NE(keyDown, nullptr);
    // The text is set through the accessibility interface without key events. It must still reach
    // the controller, the marks and the counter just as typing does.
    setTextAccessibly(keyDown, QStringLiteral("abc"));
    settle();
    EXPECT_EQ(controller().legacyAssignment().keyDownText->text(), QStringLiteral("abc"));
    EXPECT_TRUE(checkedKeys().isEmpty()) << "a typed text drops the picked keys";
    auto* counter = screen_->findChild<QLabel*>(QStringLiteral("keyDownTextCounter"));
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->text(), QStringLiteral("3/100"));
}

TEST_F(LegacyKeyScreenTest, EveryControlHasANameForAssistiveTechnology) {
    startWithDevice(false);
    QList<QWidget*> controls;
    for (auto* w : screen_->findChildren<QAbstractButton*>())
        controls << w;
    for (auto* w : screen_->findChildren<QLineEdit*>())
        controls << w;
    for (QWidget* control : controls) {
        // Controls hidden within the screen are left out, as are the keyboards' own keys. Tabs,
        // switches, options and text fields remain to be checked.
        if (!control->isVisibleTo(screen_.get()) || qobject_cast<VirtualKeyButton*>(control))
            continue;
        // The object name is checked first because the message of the next check uses it to say
        // which control lacks a name.
        EXPECT_FALSE(control->objectName().isEmpty()) << control->metaObject()->className();
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    }
}

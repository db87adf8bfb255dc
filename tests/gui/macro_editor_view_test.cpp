// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/media_keys.h"
#include "macro_editor_harness.h"
#include "protocol/macro_step_edit.h"
#include "support/assistive_input.h"
#include "support/macro_entry_printer.h"
#include "ui/panels/macro/keyboard_step_form.h"
#include "ui/panels/macro/mouse_step_form.h"
#include "ui/panels/macro/step_number_field.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace pttkeys::test {
namespace {

using protocol::MacroEntry;
using Bytes = std::vector<int>;

// Drives the macro editor view without a device, through clicks, typing, menus, pickers and
// accessibility actions, and checks both what is stored and what is shown. An edit in a row raises
// a signal, the harness writes the step into press_ and hands the whole list back, and the view
// refreshes, so press_ holds the stored truth and the row what a person sees. Tests that type call
// showPress first, because keystrokes need an active window. Pickers are answered either by an
// answer source set beforehand or by a timer that works the real modal dialog.
TEST_F(MacroEditorTest, TheWorkModeChoosesWhatShows) {
    struct Case {
        int keyMode;
        bool disabledCard, press, release, save;
    };
    // Mode 0 shows only the card. Mode 1 shows both lists, 2 the release list and 3 the press
    // list. The other modes, including the unknown -1, show neither list but keep the save button.
    const Case cases[] = {
        {0, true, false, false, false},  {1, false, true, true, true},
        {2, false, false, true, true},   {3, false, true, false, true},
        {4, false, false, false, true},  {5, false, false, false, true},
        {-1, false, false, false, true},
    };
    // A child of a hidden window never counts as visible, so the view is shown before visibility
    // is checked.
    view_->show();
    for (const Case& c : cases) {
        view_->setKeyMode(c.keyMode);
        EXPECT_EQ(view_->disabledCard()->isVisible(), c.disabledCard) << c.keyMode;
        EXPECT_EQ(view_->pressBlock()->isVisible(), c.press) << c.keyMode;
        EXPECT_EQ(view_->releaseBlock()->isVisible(), c.release) << c.keyMode;
        EXPECT_EQ(view_->saveButton()->isVisible(), c.save) << c.keyMode;
    }
    // The save button waits for a device and then asks for the save.
    view_->setNoDevice(true);
    EXPECT_FALSE(view_->saveButton()->isEnabled());
    view_->setNoDevice(false);
    int saves = 0;
    QObject::connect(view_.get(), &MacroEditorView::saveRequested, [&] { ++saves; });
    QTest::mouseClick(view_->saveButton(), Qt::LeftButton);
    EXPECT_EQ(saves, 1);
}

TEST_F(MacroEditorTest, StepsAreShownAtTheirKindsLengthAndStayAsStoredUntilEdited) {
    view_->show();
    EXPECT_TRUE(view_->pressBlock()->emptyBox()->isVisible()) << "No entries";
    QTest::mouseClick(view_->pressBlock()->addButton(), Qt::LeftButton);
    ASSERT_EQ(press_.size(), 1u);
    // The arguments are slot, report id, data length, delay and bytes.
    EXPECT_EQ(press_[0], MacroEntry(0, 6, 8, 10, Bytes(8, 0)));
    EXPECT_FALSE(view_->pressBlock()->emptyBox()->isVisible());

    // A step of a report the editor does not know: "Custom" chip, keyboard
    // form showing two bytes; the stored step keeps its eight until edited.
    press_.push_back(MacroEntry(1, 2, 8, 10, {1, 2, 3, 4, 5, 6, 7, 8}));
    // edits_ counts edit signals only; adding and removing steps use other signals and leave it
    // alone.
    const int editsBefore = edits_;
    view_->setPressEntries(press_);
    EXPECT_EQ(edits_, editsBefore) << "showing a step is no edit";
    EXPECT_EQ(press_[1].data, (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(pressRow(1)->entry().data, (Bytes{1, 2}));
    EXPECT_EQ(pressRow(1)->kindChip()->text(), QStringLiteral("Custom"));
    EXPECT_EQ(pressRow(1)->formKind(), MacroStepRow::FormKind::keyboard);
    // The keyboard form reads byte 0 as modifiers and byte 1 as reserved.
    EXPECT_EQ(inRow<QLabel>(1, "keyboardStepKeys")->text(), QStringLiteral("Ctrl"));
    EXPECT_EQ(inRow<QLabel>(1, "pressStep2Slot")->text(), QStringLiteral("2"));

    // Delete asks the owner, which drops the step.
    QTest::mouseClick(pressRow(0)->removeButton(), Qt::LeftButton);
    ASSERT_EQ(press_.size(), 1u);
    // The step with the unknown report has moved up from position 1 to 0, which proves that the
    // right one was dropped.
    EXPECT_EQ(press_[0].reportId, 2);
    EXPECT_EQ(view_->pressBlock()->rows().size(), 1);
}

TEST_F(MacroEditorTest, TheKindMenuKeepsTheBytesThatRemain) {
    showPress({step(6, {1, 0, 6, 25, 0, 0, 0, 0})});
    struct Case {
        const char* action;
        int report;
        Bytes data;
    };
    const Case cases[] = {
        {"kindAction_mouse", 7, {1, 0, 6, 25}}, // a newly chosen mouse step is relative
        {"kindAction_custom", 4, {1, 0}},
        {"kindAction_keyboard", 6, {1, 0, 0, 0, 0, 0, 0, 0}},
        {"kindAction_media", 5, {1, 0}},
    };
    // The cases build on each other, so their order matters. Eight bytes are cut to four for the
    // mouse and to two for custom, then padded with zeros to eight for the keyboard and cut to two
    // again for media. The 6 and 25 lost on the way do not come back.
    for (const Case& c : cases) {
        // The row and its menu are looked up in each round, because the action triggered in the
        // round before refreshed the list.
        QMenu* menu = pressRow(0)->kindChip()->menu();
        auto* action = menu->findChild<QAction*>(QString::fromLatin1(c.action));
        ASSERT_NE(action, nullptr) << c.action;
        action->trigger();
        EXPECT_EQ(press_[0].reportId, c.report) << c.action;
        EXPECT_EQ(press_[0].data, c.data) << c.action;
        EXPECT_EQ(press_[0].dataLength, static_cast<int>(c.data.size())) << c.action;
    }
    EXPECT_EQ(pressRow(0)->kindChip()->text(), QStringLiteral("Media"));
    EXPECT_EQ(pressRow(0)->formKind(), MacroStepRow::FormKind::media);
}

TEST_F(MacroEditorTest, RelativeMovesAreKeptWithinASignedByte) {
    showPress({step(7, {0, 0, 0, 0})});
    struct Case {
        const char* field;
        const char* typed;
        std::size_t byte;
        int stored;
        const char* shown;
    };
    // The range is symmetric, -127 to 127, so -200 becomes -127 and not -128. A number out of
    // range or with a fraction is corrected in the field at once, while text that is no number
    // stores 0 and stays visible until the field is left.
    const Case cases[] = {
        {"mouseXEdit", "128", 1, 127, "127"}, {"mouseXEdit", "-200", 1, -127, "-127"},
        {"mouseYEdit", "-5", 2, -5, "-5"},    {"mouseWheelEdit", "-1", 3, -1, "-1"},
        {"mouseYEdit", "12.7", 2, 12, "12"},  {"mouseWheelEdit", "up", 3, 0, "up"},
    };
    for (const Case& c : cases) {
        auto* field = inRow<QLineEdit>(0, c.field);
        retype(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(press_[0].data.at(c.byte), c.stored) << c.field << " " << c.typed;
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown)) << c.field << " " << c.typed;
    }
    // Leaving a field shows the number stored.
    QTest::keyClick(inRow<QLineEdit>(0, "mouseWheelEdit"), Qt::Key_Tab);
    EXPECT_EQ(inRow<QLineEdit>(0, "mouseWheelEdit")->text(), QStringLiteral("0"));
}

TEST_F(MacroEditorTest, AbsolutePositionsAreTypedInScreenPixels) {
    showPress({step(7, {0, 0, 0, 0})});
    // Choosing the computer as target turns report 7 into report 3 and widens the step from four
    // bytes to six, since each coordinate now takes two.
    QTest::mouseClick(inRow<QPushButton>(0, "mouseTargetPc"), Qt::LeftButton);
    ASSERT_EQ(press_[0].reportId, 3);
    ASSERT_EQ(press_[0].data.size(), 6u);
    EXPECT_EQ(inRow<StepNumberField>(0, "mouseX")->label()->text(), QStringLiteral("X"));
    // A screen reader hears what the labels show.
    EXPECT_EQ(inRow<QLineEdit>(0, "mouseXEdit")->accessibleName(),
              QStringLiteral("Press step 1 X"));
    EXPECT_EQ(inRow<QLineEdit>(0, "mouseYEdit")->accessibleName(),
              QStringLiteral("Press step 1 Y"));

    // This pointer is used across several refreshes, so a refresh has to update the field in place
    // and not build a new one.
    auto* x = inRow<QLineEdit>(0, "mouseXEdit");
    retype(x, QStringLiteral("960"));
    // 960 * 32767 / 1920 is 16383.5, which rounds to 16384, or 0x4000. The low byte goes first.
    EXPECT_EQ(press_[0].data[1], 0x00);
    EXPECT_EQ(press_[0].data[2], 0x40) << "960 of 1920 pixels is 16384";
    EXPECT_EQ(x->text(), QStringLiteral("960"));
    // Beyond the screen's edge the position stays on the screen.
    retype(inRow<QLineEdit>(0, "mouseYEdit"), QStringLiteral("5000"));
    // 32767 is the top of the range and stands for the far edge, so 5000 on a screen 1080 pixels
    // high is stored as the edge.
    EXPECT_EQ(press_[0].data[3] + 256 * press_[0].data[4], 32767);

    // Shown afresh (as after a read), the stored position reads back in pixels.
    view_->setPressEntries(press_);
    x->clearFocus();
    view_->setPressEntries(press_);
    // On the way back, 16384 * 1920 / 32767 is 960.03 and rounds to 960, so a typed pixel survives
    // being stored.
    EXPECT_EQ(x->text(), QStringLiteral("960"));
    EXPECT_EQ(inRow<QLineEdit>(0, "mouseYEdit")->text(), QStringLiteral("1080"));

    // Back to "Phone": relative layout, labels say so, no capture.
    QTest::mouseClick(inRow<QPushButton>(0, "mouseTargetPhone"), Qt::LeftButton);
    // Returning to relative movement cuts the step to four bytes again, one each for buttons, X, Y
    // and wheel.
    EXPECT_EQ(press_[0].reportId, 7);
    EXPECT_EQ(press_[0].data.size(), 4u);
    EXPECT_EQ(inRow<StepNumberField>(0, "mouseX")->label()->text(), QStringLiteral("X(rel)"));
    EXPECT_EQ(inRow<QLineEdit>(0, "mouseXEdit")->accessibleName(),
              QStringLiteral("Press step 1 X(rel)"));
    EXPECT_EQ(inRow<QLineEdit>(0, "mouseYEdit")->accessibleName(),
              QStringLiteral("Press step 1 Y(rel)"));
    EXPECT_FALSE(inRow<QPushButton>(0, "mouseCapture")->isVisible());
}

TEST_F(MacroEditorTest, MouseButtonsToggleTheirBits) {
    showPress({step(7, {0, 0, 0, 0})});
    for (const char* name : {"mouseButton_L", "mouseButton_M", "mouseButton_B5"})
        QTest::mouseClick(inRow<QPushButton>(0, name), Qt::LeftButton);
    // L is bit 0, M bit 2 and B5 bit 4, which add up to 21. The second click on M clears bit 2
    // alone and leaves 17.
    EXPECT_EQ(press_[0].data[0], 0b10101);
    EXPECT_TRUE(inRow<QPushButton>(0, "mouseButton_M")->isChecked());
    QTest::mouseClick(inRow<QPushButton>(0, "mouseButton_M"), Qt::LeftButton);
    EXPECT_EQ(press_[0].data[0], 0b10001);
    EXPECT_FALSE(inRow<QPushButton>(0, "mouseButton_M")->isChecked());
}

TEST_F(MacroEditorTest, CaptureStoresTheClickedSpotScaledToTheScreen) {
    showPress({step(3, {0, 0x34, 0x12, 0x78, 0x56, 0})});
    auto* capture = inRow<QPushButton>(0, "mouseCapture");
    ASSERT_TRUE(capture->isVisible());
    ASSERT_TRUE(capture->isEnabled());

    // Escape (or a timeout): nothing changes.
    capture_.setNextAnswer(std::nullopt);
    QTest::mouseClick(capture, Qt::LeftButton);
    EXPECT_EQ(capture_.captureCount(), 1);
    // The answer arrives through the event loop, so right after the click the capture is still
    // under way. The wait below lets the answer in and the button come back.
    EXPECT_FALSE(capture->isEnabled()) << "one capture at a time";
    EXPECT_TRUE(QTest::qWaitFor([&] { return capture->isEnabled(); }));
    EXPECT_EQ(press_[0].data, (Bytes{0, 0x34, 0x12, 0x78, 0x56, 0}));
    EXPECT_EQ(capture_.lastWindow(), view_.get()) << "the editor's window hides";

    capture_.setNextAnswer(QPoint(100, 200));
    QTest::mouseClick(capture, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return capture->isEnabled(); }));
    // 100 * 32767 / 1920 rounds to 1707, or 0x06AB, and 200 * 32767 / 1080 rounds to 6068, or
    // 0x17B4. Both are stored low byte first, and the button byte in front keeps its value.
    EXPECT_EQ(press_[0].data, (Bytes{0, 0xAB, 0x06, 0xB4, 0x17, 0}));
    EXPECT_EQ(inRow<QLineEdit>(0, "mouseXEdit")->text(), QStringLiteral("100"));
    EXPECT_EQ(inRow<QLineEdit>(0, "mouseYEdit")->text(), QStringLiteral("200"));
}

TEST_F(MacroEditorTest, WithoutAScreenSizeTheLogicalValueShowsAndCaptureIsOff) {
    // The size is taken away before the row exists, so the row meets an unknown screen from its
    // first display.
    capture_.setScreenSize(0, 0);
    showPress({step(3, {0, 0x00, 0x40, 0, 0, 0})});
    auto* x = inRow<QLineEdit>(0, "mouseXEdit");
    EXPECT_EQ(x->text(), QStringLiteral("16384"));
    retype(x, QStringLiteral("40000"));
    // Without a screen the typed number is the stored coordinate itself, limited to 32767.
    EXPECT_EQ(press_[0].data[1] + 256 * press_[0].data[2], 32767);
    auto* capture = inRow<QPushButton>(0, "mouseCapture");
    EXPECT_FALSE(capture->isEnabled());
    EXPECT_EQ(capture->toolTip(),
              QStringLiteral("The screen size is unknown, so no screen position can be captured."));

    // No capture at all, or one the session cannot serve: off, and says why.
    view_->setScreenCapture(nullptr);
    capture = inRow<QPushButton>(0, "mouseCapture");
    EXPECT_FALSE(capture->isEnabled());
    EXPECT_FALSE(capture->toolTip().isEmpty());
    // The size is known again here, so only the capture's own reason can keep the button off, and
    // its text has to be the tooltip.
    capture_.setScreenSize(1920, 1080);
    capture_.setUnavailable(QStringLiteral("No pointer here."));
    view_->setScreenCapture(&capture_);
    EXPECT_FALSE(capture->isEnabled());
    EXPECT_EQ(capture->toolTip(), QStringLiteral("No pointer here."));
}

TEST_F(MacroEditorTest, RawTextIsReadAsHexPairs) {
    showPress({step(4, {0, 0})});
    struct Case {
        const char* typed;
        Bytes data;
    };
    // Two hex digits make a byte, with or without a space between pairs, and other characters are
    // passed over. A lone digit makes no byte, and a step without any complete pair holds a single
    // 0. A ninth pair is dropped.
    const Case cases[] = {
        {"01 02 FF", {1, 2, 255}},
        {"1", {0}},
        {"zz 01", {1}},
        {"0a0B", {10, 11}},
        {"01 02 03 04 05 06 07 08 09", {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    auto* field = inRow<QLineEdit>(0, "rawStepHex");
    for (const Case& c : cases) {
        retype(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(press_[0].data, c.data) << c.typed;
        // The length has to follow the typed bytes, as a raw step has no fixed length of its own.
        EXPECT_EQ(press_[0].dataLength, static_cast<int>(c.data.size())) << c.typed;
        EXPECT_EQ(press_[0].reportId, 4);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.typed)) << "kept as typed while typing";
    }
    // Leaving the field shows exactly the eight bytes a step frame carries.
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(field->text(), QStringLiteral("01 02 03 04 05 06 07 08"));
}

TEST_F(MacroEditorTest, DelayIsKeptWithinItsRange) {
    showPress({step(6, Bytes(8, 0))});
    struct Case {
        const char* typed;
        std::int64_t stored;
    };
    // Numbers below 10 are raised to 10, and text that is no number, or an empty field, stores
    // 100. The upper limit is the largest unsigned 32-bit number, which is why the expected values
    // are 64 bits wide.
    const Case cases[] = {
        {"5", 10}, {"abc", 100}, {"", 100}, {"250", 250}, {"99999999999", 4294967295LL},
    };
    auto* delay = inRow<QLineEdit>(0, "pressStep1Delay");
    for (const Case& c : cases) {
        retype(delay, QString::fromLatin1(c.typed));
        EXPECT_EQ(press_[0].delayMs, c.stored) << c.typed;
    }
    retype(delay, QStringLiteral("5"));
    // The text must not be corrected while typing. If the 2 of 250 were replaced by 10 at once,
    // the next digits would be added to the wrong number.
    EXPECT_EQ(delay->text(), QStringLiteral("5")) << "as typed while typing";
    QTest::keyClick(delay, Qt::Key_Tab);
    EXPECT_EQ(delay->text(), QStringLiteral("10")) << "what is stored once left";
}

TEST_F(MacroEditorTest, TextsSetThroughAssistiveTechnologyAreEditsAndShownOnesAreNot) {
    showPress({step(6, Bytes(8, 0))});
    auto* delay = inRow<QLineEdit>(0, "pressStep1Delay");
    // This path sends no key events, so the field must not depend on keystrokes to notice an edit.
    setTextAccessibly(delay, QStringLiteral("250"));
    EXPECT_EQ(press_[0].delayMs, 250);
    // The program's own text after a change from elsewhere is no edit.
    press_[0].delayMs = 40;
    // showPress takes its list by value, so press_ is copied before the copy is moved back into
    // it.
    showPress(press_);
    EXPECT_EQ(inRow<QLineEdit>(0, "pressStep1Delay")->text(), QStringLiteral("40"));
    EXPECT_EQ(press_[0].delayMs, 40);
}

TEST_F(MacroEditorTest, TypingKeepsFocusAndCursorThroughEveryRefresh) {
    showPress({step(6, Bytes(8, 0)), step(4, {1}), step(3, {0, 0, 0, 0, 0, 0})});
    struct Case {
        int row;
        const char* field;
    };
    for (const Case& c :
         {Case{1, "pressStep2Delay"}, Case{1, "rawStepHex"}, Case{2, "mouseXEdit"}}) {
        auto* field = inRow<QLineEdit>(c.row, c.field);
        // The field now reads 12. With the cursor at 1, typing 3 must give 132 and leave the
        // cursor at 2; a refresh that set the text again would move the cursor to the end.
        retype(field, QStringLiteral("12"));
        // Type in the middle: every keystroke refreshes the whole list.
        field->setCursorPosition(1);
        const int before = edits_;
        QTest::keyClicks(field, QStringLiteral("3"));
        // Without a new edit there would have been no refresh, and the checks below would prove
        // nothing.
        EXPECT_GT(edits_, before) << c.field;
        EXPECT_EQ(QApplication::focusWidget(), field) << c.field;
        EXPECT_EQ(field->text(), QStringLiteral("132")) << c.field;
        EXPECT_EQ(field->cursorPosition(), 2) << c.field;
    }
    EXPECT_EQ(press_[1].delayMs, 132);
    // Of the text 132 only the pair 13 is complete, so the step holds the one byte 0x13.
    EXPECT_EQ(press_[1].data, (Bytes{0x13})) << "a last single digit waits for its pair";
    // 132 * 32767 / 1920 is 2252.7, which rounds to 2253.
    EXPECT_EQ(protocol::absoluteCoordinate(press_[2], protocol::kAbsoluteXByte), 2253);
}

TEST_F(MacroEditorTest, EveryControlOfARowNamesItsStep) {
    showPress({step(6, Bytes(8, 0)), step(7, {0, 0, 0, 0})});
    MacroStepRow* row = pressRow(1);
    EXPECT_EQ(row->delayField()->accessibleName(), QStringLiteral("Press step 2 delay"));
    EXPECT_EQ(row->kindChip()->accessibleName(), QStringLiteral("Press step 2 kind"));
    EXPECT_EQ(row->removeButton()->accessibleName(), QStringLiteral("Press step 2 delete"));
    // Going through the children, instead of a list of known controls, makes a control added later
    // without a name fail here. Hidden ones and those that take no focus are passed over.
    for (QWidget* control : row->findChildren<QWidget*>()) {
        if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus)
            continue;
        EXPECT_TRUE(control->accessibleName().startsWith(QStringLiteral("Press step 2 ")))
            << control->objectName().toStdString() << ": "
            << control->accessibleName().toStdString();
    }
    // Names follow the position when an earlier step goes.
    QTest::mouseClick(pressRow(0)->removeButton(), Qt::LeftButton);
    // The row is fetched again because the pointer taken above may belong to a row that the
    // refresh removed.
    EXPECT_EQ(pressRow(0)->delayField()->accessibleName(), QStringLiteral("Press step 1 delay"));
    EXPECT_EQ(inRow<QLineEdit>(0, "mouseXEdit")->accessibleName(),
              QStringLiteral("Press step 1 X(rel)"));

    // The list goes straight to the view and release_ stays empty. That is enough for looking; an
    // edit of this step would make the harness's at() throw.
    view_->setReleaseEntries({MacroEntry(8, 6, 8, 10, Bytes(8, 0))});
    EXPECT_EQ(view_->releaseBlock()->row(0)->delayField()->accessibleName(),
              QStringLiteral("Release step 1 delay"));
    // The badge counts the list's steps; the device slot is in its tooltip.
    EXPECT_EQ(view_->releaseBlock()->row(0)->slotBadge()->text(), QStringLiteral("1"));
    EXPECT_EQ(view_->releaseBlock()->row(0)->slotBadge()->toolTip(),
              QStringLiteral("Device slot 8"));
}

TEST_F(MacroEditorTest, PickedKeysAreStoredAndNamed) {
    showPress({step(6, Bytes(8, 0))});
    EXPECT_EQ(inRow<QLabel>(0, "keyboardStepKeys")->text(), QStringLiteral("Click ⌨ to pick keys"));
    Bytes offered;
    // The answer source takes the dialog's place. It receives the step's bytes and returns the
    // picked ones, or nothing for a cancel. It refers to a local of this test, so TearDown has to
    // drop it.
    KeyPickerDialog::setAnswerSource([&](QWidget*, const Bytes& data) {
        offered = data;
        return std::optional<Bytes>(Bytes{1, 0, 6, 25, 0, 0, 0, 0});
    });
    QTest::mouseClick(inRow<QToolButton>(0, "keyboardStepPick"), Qt::LeftButton);
    EXPECT_EQ(offered, Bytes(8, 0));
    EXPECT_EQ(press_[0].data, (Bytes{1, 0, 6, 25, 0, 0, 0, 0}));
    // Bit 0 of the first byte is Ctrl, and the key codes 6 and 25 are C and V. The name lists the
    // modifier first.
    EXPECT_EQ(inRow<QLabel>(0, "keyboardStepKeys")->text(), QStringLiteral("Ctrl+C+V"));

    // Cancel keeps the keys.
    KeyPickerDialog::setAnswerSource([](QWidget*, const Bytes&) { return std::nullopt; });
    QTest::mouseClick(inRow<QToolButton>(0, "keyboardStepPick"), Qt::LeftButton);
    EXPECT_EQ(press_[0].data, (Bytes{1, 0, 6, 25, 0, 0, 0, 0}));
}

TEST_F(MacroEditorTest, TheRealPickerOpensOnTheStepAndStoresWhatIsConfirmed) {
    showPress({step(6, {0, 0, 6, 4, 0, 0, 0, 0})});
    bool seen = false;
    // The click below does not return until the modal dialog closes, so the confirmation is queued
    // first and runs inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<KeyPickerDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("keyPickerConfirm")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(inRow<QToolButton>(0, "keyboardStepPick"), Qt::LeftButton);
    // A failed assertion inside the timer leaves only the lambda, so this flag shows whether the
    // dialog was really reached.
    EXPECT_TRUE(seen);
    // Confirming without a change still writes the keys anew: the stored order 6, 4 becomes 4, 6.
    EXPECT_EQ(press_[0].data, (Bytes{0, 0, 4, 6, 0, 0, 0, 0})) << "table order";
}

TEST_F(MacroEditorTest, TheMediaPickerSetsTheKey) {
    // 0x99 is no key the editor can name, so the label shows a question mark. The 7 in the second
    // byte is there to show that picking a key resets that byte to 0.
    showPress({step(5, {0x99, 7})});
    EXPECT_EQ(inRow<QLabel>(0, "mediaStepLabel")->text(), QStringLiteral("?"));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<MediaPickerDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        // A tile's object name ends in its key code in lowercase hex, so this one stands for 0x2A.
        QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("mediaTile_2a")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(inRow<QPushButton>(0, "mediaStepPick"), Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_EQ(press_[0].data, (Bytes{0x2A, 0}));
    EXPECT_EQ(inRow<QLabel>(0, "mediaStepLabel")->text(), mediaKeyLabel(0x2A));

    MediaPickerDialog::setAnswerSource([](QWidget*, int current) {
        EXPECT_EQ(current, 0x2A);
        return std::nullopt;
    });
    QTest::mouseClick(inRow<QPushButton>(0, "mediaStepPick"), Qt::LeftButton);
    EXPECT_EQ(press_[0].data, (Bytes{0x2A, 0}));
}

// Assistive technology opens the kind menu and both pickers through the
// controls' actions, and its call returns before a picker is answered.
TEST_F(MacroEditorTest, AssistiveTechnologyOpensTheKindMenuAndThePickers) {
    showPress({step(6, Bytes(8, 0)), step(5, {0xE9, 0})});
    QToolButton* kind = pressRow(0)->kindChip();
    QAccessibleActionInterface* kindActions =
        QAccessible::queryAccessibleInterface(kind)->actionInterface();
    ASSERT_NE(kindActions, nullptr);
    ASSERT_TRUE(kindActions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    kindActions->doAction(QAccessibleActionInterface::showMenuAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return kind->menu()->isVisible(); }));
    // An open popup would take the input meant for the controls used next.
    kind->menu()->close();

    // calling tells whether an accessible press is still under way, so a picker asked before that
    // press has returned is counted in askedDuringCall as well.
    bool calling = false;
    int asked = 0;
    int askedDuringCall = 0;
    const auto note = [&] {
        ++asked;
        if (calling)
            ++askedDuringCall;
    };
    KeyPickerDialog::setAnswerSource([&](QWidget*, const Bytes&) {
        note();
        return std::optional<Bytes>(Bytes{0, 0, 4, 0, 0, 0, 0, 0});
    });
    MediaPickerDialog::setAnswerSource([&](QWidget*, int) {
        note();
        return std::optional<int>(0xEA);
    });
    pressAccessibly(inRow<QToolButton>(0, "keyboardStepPick"), calling);
    // Waiting for the first answer before pressing the second control keeps the two requests apart
    // in the count.
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked == 1; }));
    pressAccessibly(inRow<QPushButton>(1, "mediaStepPick"), calling);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked == 2; }));
    // A picker opened inside the call would hold up the assistive program until someone answered
    // it.
    EXPECT_EQ(askedDuringCall, 0);
    EXPECT_EQ(press_[0].data, (Bytes{0, 0, 4, 0, 0, 0, 0, 0}));
    EXPECT_EQ(press_[1].data, (Bytes{0xEA, 0}));
}

// The chips of a mouse step and the tiles of the media picker work through
// assistive technology's toggle as a click does: the step follows, and what
// is shown checked is what the step holds.
TEST_F(MacroEditorTest, AssistiveTechnologyTogglesChipsAndTilesLikeAClick) {
    // The assertions leave only this lambda, so each use is followed by a check of the step or the
    // picker's result.
    const auto toggle = [](QWidget* control) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(face, nullptr);
        QAccessibleActionInterface* actions = face->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
    };
    showPress({step(7, {0, 0, 0, 0}), step(5, {0xE9, 0})});
    auto* pc = inRow<QPushButton>(0, "mouseTargetPc");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(pc)->role(), QAccessible::RadioButton);
    toggle(pc);
    // The action may take effect later through the event loop, so the step is awaited and not read
    // at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return press_[0].reportId == 3; }));
    EXPECT_TRUE(inRow<QPushButton>(0, "mouseTargetPc")->isChecked());
    EXPECT_FALSE(inRow<QPushButton>(0, "mouseTargetPhone")->isChecked());
    toggle(inRow<QPushButton>(0, "mouseButton_R"));
    // R is bit 1, so the button byte becomes 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return press_[0].data[0] == 2; }));
    EXPECT_TRUE(inRow<QPushButton>(0, "mouseButton_R")->isChecked());

    // The real picker; a tile that only turned checked would leave it open.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        // A guard against hanging: if the tile does not close the dialog within three seconds, the
        // test fails and the dialog is rejected. The dialog is the timer's context object, so once
        // it is destroyed the guard no longer fires.
        QTimer::singleShot(3000, dialog, [dialog] {
            ADD_FAILURE() << "the tile chose nothing";
            qobject_cast<QDialog*>(dialog)->reject();
        });
        toggle(dialog->findChild<QWidget*>(QStringLiteral("mediaTile_ea")));
    });
    QTest::mouseClick(inRow<QPushButton>(1, "mediaStepPick"), Qt::LeftButton);
    EXPECT_EQ(press_[1].data, (Bytes{0xEA, 0}));
}

TEST_F(MacroEditorTest, TheWheelLabelFollowsTheLanguage) {
    struct Case {
        const char* language;
        const char* wheel;
        const char* delayName;
    };
    const Case cases[] = {
        {"en", "Wheel", "Press step 1 delay"},
        {"zh", "滚轮", "按下宏第1步 延时"},
    };
    showPress({step(7, {0, 0, 0, 0})});
    // The row exists before the language changes, so its label and accessible names have to be
    // translated in place. TearDown restores the default language.
    for (const Case& c : cases) {
        LocalizationService::applyLocale(
            LocalizationService::localeOf(QString::fromLatin1(c.language)));
        // Lets queued events run, in case the row takes on its new texts from the event loop.
        QCoreApplication::processEvents();
        EXPECT_EQ(inRow<StepNumberField>(0, "mouseWheel")->label()->text(),
                  QString::fromUtf8(c.wheel));
        EXPECT_EQ(pressRow(0)->delayField()->accessibleName(), QString::fromUtf8(c.delayName));
    }
}

} // namespace
} // namespace pttkeys::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_walk.h"
#include "ui/dialogs/key_picker_dialog.h"
#include "ui/widgets/virtual_key_button.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace pttkeys {
namespace {

using Bytes = std::vector<int>;

class KeyPickerTest : public ::testing::Test {
protected:
    // Opens the picker on a step's data, shown as a person sees it.
    void open(const Bytes& data) {
        dialog_ = std::make_unique<KeyPickerDialog>(data);
        dialog_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    }

    VirtualKeyButton* key(const char* objectName) const {
        auto* button = dialog_->findChild<VirtualKeyButton*>(QString::fromLatin1(objectName));
        EXPECT_NE(button, nullptr) << objectName;
        return button;
    }

    void click(const char* objectName) {
        if (QWidget* widget = dialog_->findChild<QWidget*>(QString::fromLatin1(objectName)))
            QTest::mouseClick(widget, Qt::LeftButton);
        else
            ADD_FAILURE() << objectName;
    }

    QString count() const {
        return dialog_->findChild<QLabel*>(QStringLiteral("keyPickerCount"))->text();
    }

    Bytes confirm() {
        click("keyPickerConfirm");
        EXPECT_EQ(dialog_->result(), QDialog::Accepted);
        return dialog_->pickedData();
    }

    std::unique_ptr<KeyPickerDialog> dialog_;
};

TEST_F(KeyPickerTest, KeysGoInPickOrderAndADeletedChipDropsItsKey) {
    open({0, 0, 0, 0, 0, 0, 0, 0});
    click("key_Ctrl_01"); // left Ctrl
    click("key_LetterC_06");
    click("key_LetterV_19");
    EXPECT_EQ(count(), QStringLiteral("2/6")) << "modifiers are not counted";
    EXPECT_EQ(dialog_->pickedData(), (Bytes{1, 0, 6, 25, 0, 0, 0, 0}));

    // The chips show the picked keys in pick order; C's cross drops C.
    ASSERT_NE(dialog_->findChild<QWidget*>(QStringLiteral("pickedKey_06")), nullptr);
    auto* removeC = dialog_->findChild<QToolButton*>(QStringLiteral("pickedKeyRemove_06"));
    ASSERT_NE(removeC, nullptr);
    EXPECT_EQ(removeC->accessibleName(), QStringLiteral("Remove C"));
    QTest::mouseClick(removeC, Qt::LeftButton);
    EXPECT_FALSE(key("key_LetterC_06")->isChecked()) << "the key is unmarked on the keyboard";
    EXPECT_EQ(count(), QStringLiteral("1/6"));
    EXPECT_EQ(confirm(), (Bytes{1, 0, 25, 0, 0, 0, 0, 0}));
}

TEST_F(KeyPickerTest, StoredKeysStartMarkedInTableOrder) {
    // C then A, with right Shift: the picker starts with A before C.
    open({0x20, 0, 6, 4, 0, 0, 0, 0});
    EXPECT_TRUE(key("key_LetterA_04")->isChecked());
    EXPECT_TRUE(key("key_LetterC_06")->isChecked());
    EXPECT_TRUE(key("key_Shift_20")->isChecked());
    EXPECT_FALSE(key("key_Shift_02")->isChecked());
    EXPECT_EQ(count(), QStringLiteral("2/6"));
    EXPECT_EQ(confirm(), (Bytes{0x20, 0, 4, 6, 0, 0, 0, 0}));
}

TEST_F(KeyPickerTest, SixRegularKeysAcrossTheThreeKeyboardsAreTheLimit) {
    open({0, 0, 0, 0, 0, 0, 0, 0});
    // Keys of all three keyboards count toward the six; modifiers have their
    // own byte and never do.
    for (const char* name :
         {"key_Ctrl_01", "key_Shift_02", "key_LetterA_04", "key_LetterB_05", "key_Home_4a",
          "key_UpArrow_52", "key_LittleSeven_5f", "key_LetterZ_1d"})
        click(name);
    EXPECT_EQ(count(), QStringLiteral("6/6"));
    click("key_LetterX_1b");
    EXPECT_FALSE(key("key_LetterX_1b")->isChecked()) << "a seventh key is ignored";
    EXPECT_EQ(count(), QStringLiteral("6/6"));
    click("key_Alt_04");
    EXPECT_TRUE(key("key_Alt_04")->isChecked()) << "a modifier still fits";

    // Unmarking one makes room again.
    click("key_Home_4a");
    click("key_LetterX_1b");
    EXPECT_EQ(confirm(), (Bytes{0x07, 0, 4, 5, 0x52, 0x5f, 0x1d, 0x1b}));
}

// The chosen list shows the modifiers too, the counter counts the ordinary
// keys only, and the dialog keeps its size, so a quick second click lands
// where the first one did.
TEST_F(KeyPickerTest, ModifiersAreChosenKeysAndTheDialogKeepsItsSize) {
    open({0, 0, 0, 0, 0, 0, 0, 0});
    const QSize before = dialog_->size();
    const QPoint mAt = key("key_LetterM_10")->mapTo(dialog_.get(), QPoint(0, 0));
    click("key_Ctrl_01");
    click("key_Shift_02");
    click("key_LetterM_10");
    EXPECT_EQ(count(), QStringLiteral("1/6"));
    QApplication::processEvents();
    EXPECT_EQ(dialog_->size(), before);
    EXPECT_EQ(key("key_LetterM_10")->mapTo(dialog_.get(), QPoint(0, 0)), mAt);

    QStringList chosen;
    for (QLabel* label :
         dialog_->findChild<QWidget*>(QStringLiteral("keyPickerChosen"))->findChildren<QLabel*>())
        if (label->isVisibleTo(dialog_.get())) // chips just replaced are not yet deleted
            chosen << label->text();
    EXPECT_EQ(chosen, (QStringList{"Ctrl", "Shift", "M"}));

    // Shift's cross drops Shift alone; 0x02 is no key code here.
    auto* removeShift = dialog_->findChild<QToolButton*>(QStringLiteral("pickedModifierRemove_02"));
    ASSERT_NE(removeShift, nullptr);
    EXPECT_EQ(removeShift->accessibleName(), QStringLiteral("Remove Shift"));
    QTest::mouseClick(removeShift, Qt::LeftButton);
    EXPECT_FALSE(key("key_Shift_02")->isChecked());
    EXPECT_EQ(dialog_->size(), before);
    EXPECT_EQ(confirm(), (Bytes{0x01, 0, 0x10, 0, 0, 0, 0, 0}));
}

// A left Alt chip's cross leaves A (code 0x04, like the Alt bit) marked.
TEST_F(KeyPickerTest, DroppingAModifierLeavesTheKeyOfTheSameCode) {
    open({0x04, 0, 0x04, 0, 0, 0, 0, 0});
    QTest::mouseClick(dialog_->findChild<QToolButton*>(QStringLiteral("pickedModifierRemove_04")),
                      Qt::LeftButton);
    EXPECT_TRUE(key("key_LetterA_04")->isChecked());
    EXPECT_EQ(confirm(), (Bytes{0, 0, 0x04, 0, 0, 0, 0, 0}));
}

// On an 800x600 screen the dialog fits, its keyboards scroll, and Confirm is
// on screen and answers a click.
TEST_F(KeyPickerTest, FitsASmallScreenWithItsButtonsInView) {
    open({0, 0, 0, 0, 0, 0, 0, 0});
    const QSize screen(800, 600);
    dialog_->fitInto(screen);
    QApplication::processEvents();
    EXPECT_LE(dialog_->width(), screen.width());
    EXPECT_LE(dialog_->height(), screen.height());
    auto* confirmButton = dialog_->findChild<QPushButton*>(QStringLiteral("keyPickerConfirm"));
    ASSERT_NE(confirmButton, nullptr);
    ASSERT_TRUE(confirmButton->isVisible());
    const QRect shown(confirmButton->mapTo(dialog_.get(), QPoint(0, 0)), confirmButton->size());
    EXPECT_TRUE(dialog_->rect().contains(shown)) << "Confirm is cut off";
    EXPECT_EQ(dialog_->childAt(shown.center()), confirmButton);
    click("key_LetterQ_14");
    EXPECT_EQ(confirm(), (Bytes{0, 0, 0x14, 0, 0, 0, 0, 0}));
}

// Too narrow for the three blocks, the picker opens at the top of the
// letters in either reading direction, not at the keypad end.
TEST_F(KeyPickerTest, OpensAtTheStartOfTheLettersOnASmallScreen) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        QApplication::setLayoutDirection(direction);
        dialog_ = std::make_unique<KeyPickerDialog>(Bytes{0, 0, 0, 0, 0, 0, 0, 0});
        dialog_->fitInto(QSize(800 - 16, 600 - 48));
        dialog_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
        auto* scroll = dialog_->findChild<QScrollArea*>(QStringLiteral("keyPickerScroll"));
        ASSERT_NE(scroll, nullptr);
        ASSERT_GT(scroll->horizontalScrollBar()->maximum(), 0) << "the blocks do not fit";
        QWidget* letters = dialog_->findChild<QWidget*>(QStringLiteral("keyPickerAlphabet"));
        ASSERT_NE(letters, nullptr);
        const QPoint start = letters->mapTo(scroll->viewport(), QPoint(0, 0));
        EXPECT_GE(start.x(), 0) << "the start of the letters is cut off";
        EXPECT_LT(start.x(), 40);
        EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
        // Esc, the first key of the letters' block, is on screen.
        VirtualKeyButton* esc = key("key_Esc_29");
        ASSERT_NE(esc, nullptr);
        EXPECT_TRUE(scroll->viewport()->rect().contains(
            QRect(esc->mapTo(scroll->viewport(), QPoint(0, 0)), esc->size())));
        dialog_.reset();
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(KeyPickerTest, KeysAreReachableFromTheKeyboard) {
    open({0, 0, 0, 0, 0, 0, 0, 0});
    dialog_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    VirtualKeyButton* a = key("key_LetterA_04");
    ASSERT_NE(a, nullptr);
    // Each keyboard is one Tab stop; the arrow keys reach its keys.
    QWidget* stop = nullptr;
    for (VirtualKeyButton* other : a->parentWidget()->findChildren<VirtualKeyButton*>()) {
        if (other->focusPolicy() & Qt::TabFocus) {
            EXPECT_EQ(stop, nullptr) << "a second Tab stop";
            stop = other;
        }
    }
    ASSERT_NE(stop, nullptr);
    EXPECT_TRUE(test::arrowClosure({stop}).contains(a));
    EXPECT_FALSE(a->accessibleName().isEmpty());
    a->setFocus(Qt::TabFocusReason);
    QTest::keyClick(a, Qt::Key_Space);
    EXPECT_TRUE(a->isChecked());
    EXPECT_EQ(dialog_->pickedData(), (Bytes{0, 0, 4, 0, 0, 0, 0, 0}));
}

TEST_F(KeyPickerTest, CancelGivesNothing) {
    KeyPickerDialog::setAnswerSource({});
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<KeyPickerDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("key_LetterQ_14")),
                          Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("keyPickerCancel")),
                          Qt::LeftButton);
        answered = true;
    });
    EXPECT_EQ(KeyPickerDialog::ask(nullptr, {0, 0, 0, 0, 0, 0, 0, 0}), std::nullopt);
    EXPECT_TRUE(answered);
}

} // namespace
} // namespace pttkeys

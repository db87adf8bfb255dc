#include "focus_walk.h"
#include "ui/dialogs/key_picker_dialog.h"
#include "ui/widgets/virtual_key_button.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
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

TEST_F(KeyPickerTest, SixMarkedKeysAcrossTheThreeKeyboardsAreTheLimit) {
    open({0, 0, 0, 0, 0, 0, 0, 0});
    // Modifiers count toward the six; keys of all three keyboards do too.
    for (const char* name : {"key_Ctrl_01", "key_LetterA_04", "key_LetterB_05", "key_Home_4a",
                             "key_UpArrow_52", "key_LittleSeven_5f"})
        click(name);
    EXPECT_EQ(count(), QStringLiteral("5/6"));
    click("key_LetterZ_1d");
    EXPECT_FALSE(key("key_LetterZ_1d")->isChecked()) << "a seventh key is ignored";
    EXPECT_EQ(count(), QStringLiteral("5/6"));

    // Unmarking one makes room again.
    click("key_Home_4a");
    click("key_LetterZ_1d");
    EXPECT_EQ(confirm(), (Bytes{1, 0, 4, 5, 0x52, 0x5f, 0x1d, 0}));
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/localization_service.h"
#include "support/emulated_controller.h"
#include "ui/dialogs/key_tester/key_tester_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace pttkeys::test {
namespace {

// Sends key presses and clicks to the key tester dialog and checks the lines it lists and when it
// closes. Time comes from now_ instead of a real clock: SetUp gives the dialog a function that
// reads it, and a test sets the gap between two events by changing it in between. The locale is
// fixed to English before the dialog is built because the expected lines are English text, and
// TearDown puts the default back for later tests.
class KeyTesterDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalizationService::applyLocale(QLocale(QStringLiteral("en_US")));
        dialog_ = std::make_unique<KeyTesterDialog>(emulated_.controller(), nullptr);
        dialog_->setClock([this] { return now_; });
        dialog_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    }
    void TearDown() override {
        // The dialog was built on the controller of emulated_, so it goes first. The member order
        // below gives the same order of destruction.
        dialog_.reset();
        LocalizationService::applyLocale(LocalizationService::defaultLanguage());
    }

    QStringList lines() const {
        auto* list = dialog_->findChild<QListWidget*>(QStringLiteral("keyTesterList"));
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    EmulatedController emulated_;
    std::unique_ptr<KeyTesterDialog> dialog_;
    std::int64_t now_ = 1000;
};

TEST_F(KeyTesterDialogTest, KeysAndClicksReachTheListWithTheirGaps) {
    // A control that would take the keys if the dialog let them through.
    auto* field = new QLineEdit(dialog_.get());
    field->show();
    field->setFocus();

    QTest::keyPress(field, Qt::Key_Control);
    now_ = 1020;
    // Without modifier flags: QTest would press and release Ctrl again.
    QTest::keyPress(field, Qt::Key_M);
    now_ = 1050;
    QTest::keyRelease(field, Qt::Key_M);
    QTest::keyRelease(field, Qt::Key_Control);
    now_ = 1100;
    auto* pad = dialog_->findChild<QWidget*>(QStringLiteral("keyTesterPad"));
    ASSERT_NE(pad, nullptr);
    QTest::mouseClick(pad, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_VolumeUp);

    // Times count from the first event and gaps from the previous one. M goes up at 1050, with the
    // first event at 1000 and the last at 1020, which gives 50 ms (+30 ms). Events sent without
    // moving now_ show +0 ms.
    EXPECT_EQ(lines(),
              (QStringList{"0 ms (+0 ms) Ctrl down", "20 ms (+20 ms) M down", "50 ms (+30 ms) M up",
                           "50 ms (+0 ms) Ctrl up", "100 ms (+50 ms) Mouse Left down",
                           "100 ms (+0 ms) Mouse Left up", "100 ms (+0 ms) Vol+ down",
                           "100 ms (+0 ms) Vol+ up"}));
    EXPECT_TRUE(field->text().isEmpty()) << "no key reached another control";

    dialog_->findChild<QWidget*>(QStringLiteral("keyTesterClear"))->setFocus();
    QTest::mouseClick(dialog_->findChild<QWidget*>(QStringLiteral("keyTesterClear")),
                      Qt::LeftButton);
    // The click on Clear must not be listed itself, or two mouse lines would remain.
    EXPECT_TRUE(lines().isEmpty());
}

TEST_F(KeyTesterDialogTest, EscapeTwiceWithinASecondCloses) {
    QTest::keyClick(dialog_.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog_->isVisible()) << "one Escape is only listed";
    // One millisecond past the limit, so this Escape closes nothing but starts a new pair. The
    // third comes 400 ms after it and closes, although it is 1401 ms after the first.
    now_ += 1001;
    QTest::keyClick(dialog_.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog_->isVisible()) << "more than a second apart";
    now_ += 400;
    QTest::keyClick(dialog_.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    // Every Escape was listed, down and up, but for the release of the last,
    // which comes after the dialog has closed.
    EXPECT_EQ(dialog_->received().size(), 5u);
}

} // namespace
} // namespace pttkeys::test

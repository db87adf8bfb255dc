// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/device_link.h"
#include "device/emulated_hid_backend.h"
#include "support/assistive_input.h"
#include "ui/blocks/panel_blocks.h"
#include "ui/blocks/save_feedback.h"
#include "ui/theme/my_styles.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QCoroTask>
#include <QEnterEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace pttkeys {
namespace {

// Checks the messages shown by CustomSnackBar: replacement, placement, colour, duration, dismissal
// and what holds one open, along with the report of a save and hexString. SetUp registers a 600 by
// 400 widget as the message area, a test shows a message, and currentSnackBar() then gives the bar
// on show, or null when there is none. Area and current bar are reached through free functions
// rather than passed along, so TearDown has to unregister the area.
class ToastTest : public ::testing::Test {
protected:
    void SetUp() override {
        area_ = std::make_unique<QWidget>();
        area_->resize(600, 400);
        // A child widget is visible only while its parents are shown, and a test below checks
        // isVisible() on a bar.
        area_->show();
        setMessageArea(area_.get());
    }
    void TearDown() override {
        // Unregistered before it is destroyed, so that no message can be placed in a widget that
        // is gone.
        setMessageArea(nullptr);
        area_.reset();
    }
    std::unique_ptr<QWidget> area_;
};

TEST_F(ToastTest, ASecondToastReplacesTheFirstAtOnce) {
    CustomSnackBar::showCustomToast(QStringLiteral("first"));
    CustomSnackBar* first = currentSnackBar();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->color(), MyStyles::failure()); // red unless told otherwise

    CustomSnackBar::showCustomToast(QStringLiteral("second"), MyStyles::success());
    CustomSnackBar* second = currentSnackBar();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->text(), QStringLiteral("second"));
    EXPECT_EQ(second->color(), MyStyles::success());
    // A replaced bar may still be a child of the area, so the bars that are not hidden are
    // counted, not all of them.
    const auto bars = area_->findChildren<CustomSnackBar*>();
    EXPECT_EQ(std::count_if(bars.begin(), bars.end(),
                            [](const CustomSnackBar* bar) { return !bar->isHidden(); }),
              1);

    // Floats 20 points from the edges of its area.
    EXPECT_EQ(second->geometry().left(), 20);
    // QRect::right() is left + width - 1, hence the extra 1: in an area 600 wide the last column
    // is 579, and in one 400 high the last row is 379.
    EXPECT_EQ(second->geometry().right(), area_->width() - 20 - 1);
    EXPECT_EQ(second->geometry().bottom(), area_->height() - 20 - 1);

    // "second" is as long as "Saved.", for which durationFor gives 4000 ms in this colour, so 5000
    // ms is enough for it to time out.
    EXPECT_TRUE(QTest::qWaitFor([] { return currentSnackBar() == nullptr; }, 5000));
}

TEST_F(ToastTest, WithoutMessageAreaNothingIsShown) {
    setMessageArea(nullptr);
    CustomSnackBar::showCustomToast(QStringLiteral("nowhere"));
    EXPECT_EQ(currentSnackBar(), nullptr);
}

// Stands in for a save: a coroutine that returns the given result without touching a device.
QCoro::Task<bool> finishedWith(bool outcome) {
    co_return outcome;
}

TEST_F(ToastTest, ASaveIsReportedAsSuccessOnlyWhenItSucceeded) {
    EmulatedHidBackend backend;
    const DeviceLink link(backend, Timing{});
    for (bool outcome : {true, false}) {
        // reportSave must pass the save's own result on to its caller besides showing it. waitFor
        // runs an event loop until the task is done.
        EXPECT_EQ(QCoro::waitFor(reportSave(link, finishedWith(outcome))), outcome);
        CustomSnackBar* bar = currentSnackBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->text(), outcome ? QStringLiteral("Settings saved successfully!")
                                       : QStringLiteral("Save settings failed!"));
        EXPECT_EQ(bar->color(), outcome ? MyStyles::success() : MyStyles::failure());
    }
}

TEST(PanelBlocks, HexStringPadsToTwoUpperCaseDigits) {
    // Two digits are a minimum, not a fixed width: 5 is padded to "05", while 256 becomes "100"
    // and is not cut.
    const std::pair<long long, const char*> cases[] = {
        {0, "00"}, {5, "05"}, {10, "0A"}, {255, "FF"}, {256, "100"}, {0xABCDEF, "ABCDEF"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(hexString(value), QString::fromLatin1(expected)) << value;
}

} // namespace
} // namespace pttkeys

namespace pttkeys {
namespace {

TEST(ToastDuration, LongerTextsStayLongerUpToALimit) {
    const QString shortText = QStringLiteral("Saved.");
    const QString longText(120, QLatin1Char('x'));
    const QString endless(5000, QLatin1Char('x'));
    const QColor green = MyStyles::success();
    EXPECT_EQ(CustomSnackBar::durationFor(shortText, green), 4000) << "the shortest is 4 s";
    // Compares 120 characters with 60 instead of naming times, so the time per character can
    // change without breaking the test.
    EXPECT_GT(CustomSnackBar::durationFor(longText, green),
              CustomSnackBar::durationFor(QString(60, QLatin1Char('x')), green));
    EXPECT_EQ(CustomSnackBar::durationFor(endless, green), CustomSnackBar::kMaxDurationMs);
    // The colour alone decides this: the function is given no text.
    EXPECT_TRUE(CustomSnackBar::staysUntilDismissed(MyStyles::failure()));
    EXPECT_FALSE(CustomSnackBar::staysUntilDismissed(green));
}

TEST_F(ToastTest, AFailureStaysUntilItsDismissButtonIsPressed) {
    CustomSnackBar::showFailure(QStringLiteral("Save settings failed!"));
    CustomSnackBar* bar = currentSnackBar();
    ASSERT_NE(bar, nullptr);
    auto* dismiss = bar->findChild<QPushButton*>(QStringLiteral("snackBarDismiss"));
    ASSERT_NE(dismiss, nullptr);
    EXPECT_EQ(dismiss->accessibleName(), QStringLiteral("Dismiss"));
    // StrongFocus lets both Tab and a click bring the focus to the button.
    EXPECT_EQ(dismiss->focusPolicy(), Qt::StrongFocus);
    // Nothing times it out: only the person (or a newer message) closes it.
    QCoreApplication::processEvents();
    EXPECT_EQ(currentSnackBar(), bar);

    bool calling = false;
    test::pressAccessibly(dismiss, calling);
    EXPECT_TRUE(QTest::qWaitFor([] { return currentSnackBar() == nullptr; }));
}

TEST_F(ToastTest, ASuccessHasNoDismissButton) {
    CustomSnackBar::showSuccess(QStringLiteral("Saved."));
    ASSERT_NE(currentSnackBar(), nullptr);
    EXPECT_EQ(currentSnackBar()->findChild<QPushButton*>(QStringLiteral("snackBarDismiss")),
              nullptr);
}

// Time running out does not take a message from under the pointer or the
// focus; once they leave, it goes.
TEST_F(ToastTest, PointerOrFocusOnTheMessageKeepsIt) {
    // Gives the focus a place outside the message: Tab starts from here, and the focus returns
    // here to let the message go.
    auto* field = new QLineEdit(area_.get());
    field->show();
    area_->activateWindow();
    QApplication::setActiveWindow(area_.get());
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // focus checks need this first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(area_.get()));
    field->setFocus();

    for (const bool byFocus : {true, false}) {
        SCOPED_TRACE(byFocus ? "focus" : "pointer");
        // Must still be false at the end: holding the message and letting it go are not a press of
        // Undo.
        bool undone = false;
        showAppSnackBarWithAction(QStringLiteral("Preset written."), MyStyles::success(),
                                  QStringLiteral("Undo"), [&undone] { undone = true; });
        CustomSnackBar* bar = currentSnackBar();
        ASSERT_NE(bar, nullptr);
        // Turns null when the bar is deleted, which a raw pointer could not show.
        QPointer<CustomSnackBar> watched(bar);
        if (byFocus) {
            // Tab goes from where the person is to the message's button.
            QTest::keyClick(field, Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), bar->actionButton());
        } else {
            // The event is sent straight to the bar, so the result does not depend on where the
            // real pointer is.
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(bar, &enter);
        }
        ASSERT_TRUE(bar->isHeld());
        // Ends the message's time at once instead of waiting for it. Events are processed next, so
        // that a close that was only queued would show up in the checks.
        bar->timeUp();
        QCoreApplication::processEvents();
        EXPECT_FALSE(watched.isNull());
        EXPECT_TRUE(bar->isVisible());

        if (byFocus) {
            // The time is already up, so losing its last hold is what closes the message; timeUp
            // is not called again.
            field->setFocus();
        } else {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(bar, &leave);
        }
        EXPECT_TRUE(QTest::qWaitFor([&watched] { return watched.isNull(); }));
        EXPECT_FALSE(undone);
    }
}

} // namespace
} // namespace pttkeys

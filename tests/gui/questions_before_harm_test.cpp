// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"
#include "ui/dialogs/question_dialog.h"
#include "ui/theme/my_styles.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

namespace pttkeys::test {
namespace {

// Each action here is answered through the question's seam; `asked` holds
// what the person was asked.
class QuestionsBeforeHarmTest : public HomeViewTest {
protected:
    // The answer source captures the fixture, so it has to be removed before the fixture is gone.
    void TearDown() override {
        QuestionDialog::setAnswerSource({});
        HomeViewTest::TearDown();
    }

    // Leaves the frames of the connection in the record; a test that checks what was sent calls
    // clearReceived() first.
    std::shared_ptr<emulator::MultiButtonDevice> connect() {
        start(QStringLiteral("en"));
        auto firmware = emulated_->attachMultiButton();
        emulated_->scan();
        return firmware;
    }

    // Sets the reply for the questions to come and forgets earlier ones, so the size of asked_
    // counts from this call on.
    void answer(bool yes) {
        asked_.clear();
        QuestionDialog::setAnswerSource([this, yes](QWidget*, const QString& question) {
            asked_ << question;
            return yes;
        });
    }

    // True when at least one write frame (first value 0xAA) carries the command. Reads with the
    // same command number do not count.
    static bool sent(const emulator::DeviceFirmware& firmware, std::uint8_t command) {
        for (const auto& frame : EmulatedController::commands(firmware))
            if (frame.first == 0xAA && frame.second == command)
                return true;
        return false;
    }

    // The questions' texts in the order they were asked, filled by the callback from answer().
    QStringList asked_;
};

TEST_F(QuestionsBeforeHarmTest, ShutdownAsksAndCancelSendsNothing) {
    auto firmware = connect();
    click("tabDevice");
    settle();
    // "Cancel" goes first, while the device has not yet been told to switch off.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        firmware->clearReceived();
        answer(yes);
        click("shutdownButton");
        ASSERT_TRUE(emulated_->waitIdle());
        // Exactly one question for each click; this also guards the front() call below.
        ASSERT_EQ(asked_.size(), 1);
        EXPECT_EQ(asked_.front(), QStringLiteral("Switch the device off? It stops working until "
                                                 "it is switched on again."));
        // One line covers both passes: the command must be missing after "Cancel" and present
        // after consent.
        EXPECT_EQ(sent(*firmware, 0xE2), yes);
    }
}

// The older devices' screen over a connected multi-button device is said to
// be so, and "Cancel" keeps the device's own screen.
TEST_F(QuestionsBeforeHarmTest, AProductThatDoesNotMatchTheDeviceAsksFirst) {
    connect();
    // Taken from the controller rather than written out, so the expected sentence follows the
    // emulated device.
    const int buttons = controller().keyCount();
    // The order matters: "Cancel" leaves product type 6, so the second pass starts from the same
    // screen. After consent the type would already be 5.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        answer(yes);
        find<QAction>("productMicrophone")->trigger();
        settle();
        ASSERT_EQ(asked_.size(), 1);
        EXPECT_EQ(asked_.front(),
                  QStringLiteral("The connected device has %1 buttons; its settings are on \"Key "
                                 "Config\". The \"Handheld\" screen is for older one-assignment "
                                 "devices and cannot show or change this one. Show it anyway?")
                      .arg(buttons))
            << asked_.front().toStdString();
        EXPECT_EQ(controller().productType(), yes ? 5 : 6);
        EXPECT_EQ(view_->showsTabbedLayout(), !yes);
        // A checkable action marks itself when triggered, so a refusal has to take the mark back
        // for the menu to agree with the screen.
        EXPECT_EQ(find<QAction>("productMicrophone")->isChecked(), yes);
    }
    // Back to the device's own screen: nothing to ask.
    answer(false);
    // Going back to type 6 must work although the prepared answer is "no": a question here would
    // be recorded and would also block the change.
    find<QAction>("productKeyProtocol")->trigger();
    settle();
    EXPECT_TRUE(asked_.isEmpty());
    EXPECT_EQ(controller().productType(), 6);
}

// The refusal is prepared on purpose. If a question did appear, it would land in asked_ and the
// product type would not become 1.
TEST_F(QuestionsBeforeHarmTest, WithoutAMultiButtonDeviceTheProductMenuDoesNotAsk) {
    start(QStringLiteral("en"));
    answer(false);
    find<QAction>("productDesktop")->trigger();
    EXPECT_TRUE(asked_.isEmpty());
    EXPECT_EQ(controller().productType(), 1);
}

TEST_F(QuestionsBeforeHarmTest, TheFactoryResetQuestionSaysWhatIsLostAndThatASnapshotIsKept) {
    start(QStringLiteral("en"));
    // Built but not run, so the labels can be read without anyone having to close the dialog.
    FactoryResetDialog dialog(view_.get());
    auto* lost = dialog.findChild<QLabel*>(QStringLiteral("factoryResetLost"));
    auto* kept = dialog.findChild<QLabel*>(QStringLiteral("factoryResetSnapshot"));
    ASSERT_NE(lost, nullptr);
    ASSERT_NE(kept, nullptr);
    // The search is for English words and respects case, which is why the test starts in "en". A
    // setting dropped from the warning is named in the failure.
    for (const char* word : {"work mode", "macros", "lighting", "status colours", "auto-shutdown",
                             "Bluetooth name", "transmit power"})
        EXPECT_TRUE(lost->text().contains(QLatin1String(word))) << word;
    EXPECT_TRUE(kept->text().contains(QLatin1String("snapshot")));
}

TEST_F(QuestionsBeforeHarmTest, ASystemRgbRowUploadSaysWhatItSent) {
    auto firmware = connect();
    click("tabSystemRgb");
    settle();
    // Cleared after the tab has opened, so the frames checked below come from the upload button.
    firmware->clearReceived();
    QTest::mouseClick(view_->findChild<QToolButton*>(QStringLiteral("chargingRgbUpload")),
                      Qt::LeftButton);
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_TRUE(sent(*firmware, 0x19));
    ASSERT_NE(currentSnackBar(), nullptr);
    // The test picks no colour, so the message has to name the one the row shows at the start.
    EXPECT_EQ(currentSnackBar()->text(),
              QStringLiteral("Charging: colour #FF0000 sent to the device. It is not stored yet: "
                             "\"Write All\" stores it."));
    EXPECT_EQ(currentSnackBar()->color(), MyStyles::success());
    EXPECT_FALSE(sent(*firmware, 0xB0)) << "a row's upload does not store";
}

} // namespace
} // namespace pttkeys::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/safety_net.h"
#include "home_view_fixture.h"
#include "ui/dialogs/no_backup_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace pttkeys::test {
namespace {

// Cancel must leave the device entirely alone. The final check allows no frame at all, reads
// included, so the snapshot may not begin before the person has confirmed.
TEST_F(HomeViewTest, CancelInTheFactoryResetDialogSendsNothing) {
    start();
    auto firmware = emulated_->attachMultiButton();
    emulated_->scan();
    ASSERT_TRUE(find("factoryResetButton")->isEnabled());
    firmware->clearReceived();

    // Answer the real modal dialog by pressing its Cancel button.
    bool dialogSeen = false;
    // The click below stays inside the dialog's own event loop until the dialog closes. The timer
    // therefore has to be armed beforehand, so that it fires in that loop and can press the
    // button.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FactoryResetDialog*>(QApplication::activeModalWidget());
        // An ASSERT in a lambda leaves only the lambda, not the test. `dialogSeen` tells the test
        // body whether the dialog was really there.
        ASSERT_NE(dialog, nullptr);
        dialogSeen = true;
        auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("factoryResetCancel"));
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->accessibleName(), QStringLiteral("Cancel"));
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    click("factoryResetButton");
    EXPECT_TRUE(dialogSeen);
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_TRUE(firmware->receivedFrames().empty());
}

TEST_F(HomeViewTest, ConfirmedFactoryResetReachesTheDevice) {
    start();
    auto firmware = emulated_->attachMultiButton();
    emulated_->scan();
    firmware->clearReceived();
    // Answers yes in place of the modal dialog, so the click does not block.
    FactoryResetDialog::setAnswerSource([](QWidget*) { return true; });
    click("factoryResetButton");
    ASSERT_TRUE(emulated_->waitIdle());
    // The snapshot taken before only reads: the reset is the first write.
    std::vector<std::pair<std::uint8_t, std::uint8_t>> writes;
    // Keeps the writes (0xAA) and leaves out the reads the snapshot makes.
    for (const auto& command : EmulatedController::commands(*firmware))
        if (command.first == 0xAA)
            writes.push_back(command);
    ASSERT_FALSE(writes.empty());
    // Only the first write is compared, so a repeated copy of the command after it does no harm.
    EXPECT_EQ(writes.front(), (std::pair<std::uint8_t, std::uint8_t>{0xAA, 0xB1}));
}

} // namespace
} // namespace pttkeys::test

namespace pttkeys::test {
namespace {

// The snapshot folder cannot be written: the window asks before it resets a
// device it could not copy. "No" sends no write; "yes" resets.
TEST_F(HomeViewTest, FactoryResetWithoutABackupAsksFirst) {
    start();
    auto firmware = emulated_->attachMultiButton();
    emulated_->scan();
    QTemporaryDir root;
    // A plain file takes the name "data", so no folder "data/snapshots" can be created beneath it.
    // This fails whatever rights the test runs with, which removing write permission would not
    // ensure.
    QFile blocker(root.filePath(QStringLiteral("data")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    emulated_->controller().safetyNet().store() =
        SnapshotStore(root.filePath(QStringLiteral("data/snapshots")));
    // The reset question gets yes in both rounds, so the answer about the missing backup alone
    // decides.
    FactoryResetDialog::setAnswerSource([](QWidget*) { return true; });

    // The refusal comes first: it leaves the device as it was, so the same one can serve the
    // second round.
    for (const bool goOn : {false, true}) {
        SCOPED_TRACE(goOn);
        firmware->clearReceived();
        QString asked;
        // The lambda refers to `asked`, which ends with its round. Each round installs a new one
        // before the click, and the last is removed after the loop.
        NoBackupDialog::setAnswerSource([&asked, goOn](const QString& why) {
            asked = why;
            return goOn;
        });
        click("factoryResetButton");
        ASSERT_TRUE(emulated_->waitIdle());
        // Also proves that the question was put: had it not been, `asked` would be empty and could
        // not contain the path.
        EXPECT_TRUE(asked.contains(root.filePath(QStringLiteral("data/snapshots"))))
            << asked.toStdString();
        bool reset = false;
        for (const auto& command : EmulatedController::commands(*firmware))
            reset = reset || command == std::pair<std::uint8_t, std::uint8_t>{0xAA, 0xB1};
        EXPECT_EQ(reset, goOn);
    }
    NoBackupDialog::setAnswerSource({});
}

// The real question names why, in the window's language, and Cancel is the
// default button.
TEST_F(HomeViewTest, NoBackupDialogSaysWhyAndDefaultsToCancel) {
    start();
    // The dialog is built but never run, so its widgets can be examined without a modal loop.
    NoBackupDialog dialog(QStringLiteral("the folder /x cannot be written"));
    auto* message = dialog.findChild<QLabel*>(QStringLiteral("noBackupMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(),
              QStringLiteral("No backup could be made: the folder /x cannot be written. Go on?"));
    auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("noBackupCancel"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->isDefault());
    EXPECT_FALSE(cancel->accessibleName().isEmpty());
}

} // namespace
} // namespace pttkeys::test

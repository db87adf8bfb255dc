// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"

#include <QPushButton>
#include <QTimer>

namespace pttkeys::test {
namespace {

TEST_F(HomeViewTest, CancelInTheFactoryResetDialogSendsNothing) {
    start();
    auto firmware = emulated_->attachMultiButton();
    emulated_->scan();
    ASSERT_TRUE(find("factoryResetButton")->isEnabled());
    firmware->clearReceived();

    // Answer the real modal dialog by pressing its Cancel button.
    bool dialogSeen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FactoryResetDialog*>(QApplication::activeModalWidget());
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
    FactoryResetDialog::setAnswerSource([](QWidget*) { return true; });
    click("factoryResetButton");
    ASSERT_TRUE(emulated_->waitIdle());
    // The snapshot taken before only reads: the reset is the first write.
    std::vector<std::pair<std::uint8_t, std::uint8_t>> writes;
    for (const auto& command : EmulatedController::commands(*firmware))
        if (command.first == 0xAA)
            writes.push_back(command);
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.front(), (std::pair<std::uint8_t, std::uint8_t>{0xAA, 0xB1}));
}

} // namespace
} // namespace pttkeys::test

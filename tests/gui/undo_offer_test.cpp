// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/safety_net.h"
#include "home_view_fixture.h"
#include "support/assistive_input.h"
#include "ui/panels/quick_settings/quick_settings_view.h"
#include "ui/theme/my_styles.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QAccessible>
#include <QPushButton>

namespace pttkeys::test {
namespace {

// A preset overwrites Key 0 and Key 1; its message offers to take it back,
// to the pointer, the keyboard and assistive technology alike.
class UndoOfferTest : public HomeViewTest {
protected:
    // A device whose first two buttons differ from every preset.
    std::shared_ptr<emulator::MultiButtonDevice> connectConfigured() {
        start(QStringLiteral("en"));
        auto firmware = emulated_->attachMultiButton();
        emulator::MultiButtonSettings settings = firmware->working();
        settings.buttons[0].keyMode = 3;
        settings.buttons[0].macroSlots[0] = {1, 30, 8, {0, 0, 0x04, 0, 0, 0, 0, 0}};
        settings.buttons[1].keyMode = 0;
        firmware->setWorking(settings);
        firmware->setFlash(settings);
        before_ = settings;
        emulated_->scan();
        activate();
        return firmware;
    }

    // Applies "Volume +/−" with a real click and waits for its message.
    void applyPreset() {
        auto* view = view_->findChild<QuickSettingsView*>();
        ASSERT_NE(view, nullptr);
        QPushButton* apply = view->applyButton(2);
        apply->setFocus();
        QTest::mouseClick(apply, Qt::LeftButton);
        ASSERT_TRUE(emulated_->waitIdle());
        settle();
        ASSERT_NE(currentSnackBar(), nullptr);
        // The progress shown while the snapshot was taken had the
        // activation; the offscreen platform does not hand it back.
        activate();
    }

    void activate() {
        view_->activateWindow();
        QApplication::setActiveWindow(view_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(view_.get()));
    }

    void expectRestored(const emulator::MultiButtonDevice& firmware) {
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                CustomSnackBar* bar = currentSnackBar();
                return bar &&
                       bar->text().startsWith(QStringLiteral("The previous settings are back."));
            },
            60000));
        ASSERT_TRUE(emulated_->waitIdle());
        for (int button : {0, 1}) {
            EXPECT_EQ(firmware.flash().buttons[button].keyMode, before_.buttons[button].keyMode)
                << button;
            EXPECT_EQ(firmware.flash().buttons[button].macroSlots,
                      before_.buttons[button].macroSlots)
                << button;
        }
    }

    emulator::MultiButtonSettings before_;
};

TEST_F(UndoOfferTest, ThePresetsMessageSaysWhatWasWrittenAndTabReachesUndo) {
    auto firmware = connectConfigured();
    applyPreset();
    CustomSnackBar* bar = currentSnackBar();
    EXPECT_EQ(bar->text(), QStringLiteral("Preset \"Volume +/−\" written to Key 0 and Key 1."));
    EXPECT_EQ(bar->color(), MyStyles::success());
    ASSERT_NE(firmware->flash().buttons[0].keyMode, before_.buttons[0].keyMode)
        << "the preset was written";

    // One Tab from wherever the focus went when Apply was disabled during
    // the write, then Space.
    QWidget* focused = view_->focusWidget();
    QTest::keyClick(focused ? focused : view_.get(), Qt::Key_Tab);
    QPushButton* undo = bar->actionButton();
    ASSERT_NE(undo, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), undo);
    EXPECT_EQ(undo->text(), QStringLiteral("Undo"));
    // The focus on it keeps the message past its time.
    bar->timeUp();
    EXPECT_EQ(currentSnackBar(), bar);
    QTest::keyClick(undo, Qt::Key_Space);
    expectRestored(*firmware);
}

TEST_F(UndoOfferTest, UndoIsAnAccessibleButtonInsideTheMessage) {
    auto firmware = connectConfigured();
    applyPreset();
    CustomSnackBar* bar = currentSnackBar();
    QAccessibleInterface* message = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->role(), QAccessible::AlertMessage);
    EXPECT_EQ(message->text(QAccessible::Name), bar->text());
    ASSERT_EQ(message->childCount(), 1);
    QAccessibleInterface* undo = message->child(0);
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->role(), QAccessible::Button);
    EXPECT_EQ(undo->text(QAccessible::Name), QStringLiteral("Undo"));
    EXPECT_EQ(undo->parent()->object(), bar);

    bool calling = false;
    pressAccessibly(bar->actionButton(), calling);
    expectRestored(*firmware);
}

TEST_F(UndoOfferTest, CtrlZTakesBackTheNewestOverwriteOnce) {
    auto firmware = connectConfigured();
    applyPreset();
    // The message may be gone: Ctrl+Z still undoes while the snapshot is the
    // newest one.
    currentSnackBar()->dismiss();
    QTest::keyClick(view_.get(), Qt::Key_Z, Qt::ControlModifier);
    expectRestored(*firmware);

    firmware->clearReceived();
    QTest::keyClick(view_.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(emulated_->waitIdle());
    ASSERT_NE(currentSnackBar(), nullptr);
    EXPECT_EQ(currentSnackBar()->text(), QStringLiteral("Nothing to undo."));
    EXPECT_TRUE(firmware->receivedFrames().empty()) << "taken back once only";
}

TEST_F(UndoOfferTest, CtrlZDoesNothingOnceANewerSnapshotWasTaken) {
    auto firmware = connectConfigured();
    applyPreset();
    // Another action's snapshot (the command line's, another window's) is
    // newer: this offer no longer knows what it would take back.
    QString failure;
    ASSERT_FALSE(
        emulated_->run(controller().safetyNet().takeSnapshot(QStringLiteral("preset"), failure))
            .isEmpty());
    firmware->clearReceived();
    QTest::keyClick(view_.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_EQ(currentSnackBar()->text(), QStringLiteral("Nothing to undo."));
    for (const auto& frame : firmware->receivedFrames())
        EXPECT_NE(frame[2], 0xAA) << "nothing written";
}

} // namespace
} // namespace pttkeys::test

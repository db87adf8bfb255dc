// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/key_lighting.h"
#include "controller/features/macro_config.h"
#include "home_view_fixture.h"
#include "ui/dialogs/unsaved_changes_dialog.h"
#include "ui/theme/my_styles.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace pttkeys::test {
namespace {

using Commands = std::vector<std::pair<std::uint8_t, std::uint8_t>>;

class SaveAllTest : public HomeViewTest {
protected:
    void TearDown() override {
        UnsavedChangesDialog::setAnswerSource({});
        HomeViewTest::TearDown();
    }

    std::shared_ptr<emulator::MultiButtonDevice> connectOn(const char* tab) {
        start(QStringLiteral("en"));
        auto firmware = emulated_->attachMultiButton();
        emulated_->scan();
        click(tab);
        settle();
        firmware->clearReceived();
        return firmware;
    }

    // The unsaved mark and what it says to a screen reader, or nothing.
    QString mark(const char* objectName) {
        auto* button = find<QPushButton>(objectName);
        if (!button || !button->text().endsWith(QStringLiteral("\u25CF")))
            return {};
        return button->accessibleDescription();
    }

    QString toast() {
        CustomSnackBar* bar = currentSnackBar();
        return bar ? bar->text() : QString();
    }
};

// The header's save over an unsaved macro step writes the step, stores
// once, and says so; both marks go.
TEST_F(SaveAllTest, TheHeaderSaveWritesAnUnsavedMacroStep) {
    auto firmware = connectOn("tabMacroEditor");
    click("pressAddEntry");
    auto* delay = find<QLineEdit>("pressStep1Delay");
    ASSERT_NE(delay, nullptr);
    delay->selectAll();
    QTest::keyClicks(delay, QStringLiteral("250"));
    EXPECT_EQ(mark("tabMacroEditor"), QStringLiteral("Unsaved changes"));
    EXPECT_EQ(mark("keyChip_0"), QStringLiteral("Unsaved changes"));
    EXPECT_EQ(find<QToolButton>("saveFlashButton")->toolTip(),
              QStringLiteral("Save all changes (Ctrl+S)"));

    click("saveFlashButton");
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_EQ(firmware->flash().buttons[0].macroSlots[0].delayMs, 250u);
    const Commands sent = EmulatedController::commands(*firmware);
    EXPECT_EQ(
        std::count(sent.begin(), sent.end(), std::pair<std::uint8_t, std::uint8_t>{0xAA, 0xB0}), 2)
        << "one store";
    EXPECT_TRUE(QTest::qWaitFor([&] { return mark("tabMacroEditor").isEmpty(); }));
    EXPECT_TRUE(mark("keyChip_0").isEmpty());
    EXPECT_EQ(toast(), QStringLiteral("All changes saved: Key 0."));
    EXPECT_EQ(currentSnackBar()->color(), MyStyles::success());
}

// A mode chosen on Key Config works on the device at once, is marked as
// applied but not stored, makes closing ask, and Ctrl+S stores it.
TEST_F(SaveAllTest, AChosenModeIsMarkedUntilCtrlSStoresIt) {
    auto firmware = connectOn("tabKeyConfig");
    click("keyChip_1");
    settle();
    click("keyModeRadio_0");
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_EQ(firmware->working().buttons[1].keyMode, 0);
    EXPECT_EQ(firmware->flash().buttons[1].keyMode, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !mark("keyChip_1").isEmpty(); }));
    EXPECT_EQ(mark("keyChip_1"), QStringLiteral("Applied, not stored"));
    EXPECT_EQ(mark("tabKeyConfig"), QStringLiteral("Applied, not stored"));

    bool asked = false;
    UnsavedChangesDialog::setAnswerSource([&](const QString&, bool) {
        asked = true;
        return UnsavedChangesDialog::Answer::cancel;
    });
    view_->close();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(view_->isVisible());

    // Typed beside it, a loop value makes it a plain unsaved edit.
    auto* interval = find<QLineEdit>("loopIntervalField_3");
    interval->setFocus();
    interval->selectAll();
    QTest::keyClicks(interval, QStringLiteral("300"));
    EXPECT_EQ(mark("tabKeyConfig"), QStringLiteral("Unsaved changes"));

    QTest::keyClick(view_.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_EQ(firmware->flash().buttons[1].keyMode, 0);
    EXPECT_EQ(firmware->flash().buttons[1].loopInterval, 300u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return mark("keyChip_1").isEmpty(); }));
    EXPECT_TRUE(mark("tabKeyConfig").isEmpty());
}

// On a device that keeps nothing, a lighting save says what the device
// reports instead of a green success, and the edit stays marked.
TEST_F(SaveAllTest, ALightingSaveTheDeviceDidNotKeepIsRed) {
    auto firmware = connectOn("tabRgbSettings");
    controller().keyLighting().setRgbColor(RgbColor::fromBytes({0x11, 0x22, 0x33}));
    firmware->setFaults({.ignoreWrites = true});
    click("rgbSaveButton");
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return toast() ==
               QStringLiteral("Key 0 colour: written #112233, the device reports #FFFFFF");
    })) << toast().toStdString();
    EXPECT_EQ(currentSnackBar()->color(), MyStyles::failure());
    EXPECT_EQ(mark("tabRgbSettings"), QStringLiteral("Unsaved changes"));
}

// Ctrl+S over macro lists still being read saves nothing and says why.
TEST_F(SaveAllTest, CtrlSOverListsBeingReadSaysWhy) {
    auto firmware = connectOn("tabMacroEditor");
    controller().macroConfig().readAhead(0);
    settle();
    ASSERT_FALSE(find<QPushButton>("macroSaveButton")->isEnabled());
    QTest::keyClick(view_.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(toast(), QStringLiteral("Nothing saved: the macros of Key 0 are still being read."));
    EXPECT_TRUE(emulated_->waitIdle());
    EXPECT_TRUE(firmware->received().empty());
    controller().macroConfig().readAheadDone(0);
}

} // namespace
} // namespace pttkeys::test

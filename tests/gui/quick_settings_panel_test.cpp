// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"
#include "protocol/quick_presets.h"
#include "support/preset_frames.h"
#include "ui/panels/quick_settings/quick_settings_view.h"
#include "ui/theme/my_styles.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QPushButton>
#include <QScrollArea>

namespace pttkeys::test {
namespace {

// Exercises the Quick Settings tab inside the full window: a click on a preset's Apply button, the
// frames that reach the emulated device, and the toast that reports the result. connect() attaches
// a device and empties its frame record, so later checks see just what the clicks caused. Since
// applying a preset also reads the device, writes() filters the record down to changing frames
// before they are compared or counted. Clicks return before the work is done; tests wait for idle
// before reading frames and settle before looking at the toast.
class QuickSettingsPanelTest : public HomeViewTest {
protected:
    // Returns a value, so it cannot use ASSERT, which needs a void function. A missing view is
    // reported by EXPECT and given back as null.
    QPushButton* apply(int index) {
        auto* view = view_->findChild<QuickSettingsView*>();
        EXPECT_NE(view, nullptr);
        return view ? view->applyButton(index) : nullptr;
    }
    // The record is cleared after the scan, which removes the traffic of connecting itself. The
    // tab check makes sure the presets are on screen without a click on a tab.
    std::shared_ptr<emulator::MultiButtonDevice> connect() {
        start(QStringLiteral("en"));
        auto firmware = emulated_->attachMultiButton();
        emulated_->scan();
        firmware->clearReceived();
        EXPECT_EQ(controller().selectedTab(), 0) << "Quick Settings is the first tab";
        return firmware;
    }
    // The frames that change the device; the snapshot taken before a
    // preset only reads.
    static std::vector<protocol::Bytes> writes(const emulator::DeviceFirmware& firmware) {
        std::vector<protocol::Bytes> frames;
        for (const auto& frame : firmware.receivedFrames())
            if (frame[2] == 0xAA)
                frames.push_back(frame);
        return frames;
    }
};

TEST_F(QuickSettingsPanelTest, ApplyIsDisabledWithoutADevice) {
    start(QStringLiteral("en"));
    controller().chooseProduct(6); // the product menu: the tabbed layout, no device
    settle();
    QPushButton* button = apply(0);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    // Qt does not deliver a click to a disabled button, so no toast may appear, not even one for a
    // failure.
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
    EXPECT_EQ(currentSnackBar(), nullptr) << "nothing was attempted";
}

TEST_F(QuickSettingsPanelTest, ApplyWritesThePresetsDocumentedFrames) {
    auto firmware = connect();
    // Indexes count from zero, so apply(2) is the third preset, matching presetThreeFrames().
    QTest::mouseClick(apply(2), Qt::LeftButton);
    ASSERT_TRUE(emulated_->waitIdle());
    // Compares content, order and number of frames at once; one extra write would fail.
    EXPECT_EQ(writes(*firmware), presetThreeFrames());
}

TEST_F(QuickSettingsPanelTest, ASecondApplyWhileOneRunsDoesNothing) {
    auto firmware = connect();
    ASSERT_TRUE(apply(3)->isEnabled());
    // The click starts the work and returns while it is still running, which is what makes the
    // overlapping clicks below possible.
    QTest::mouseClick(apply(3), Qt::LeftButton);
    EXPECT_FALSE(apply(5)->isEnabled());
    // Tries both ways to interfere: another preset, and the running one again.
    QTest::mouseClick(apply(5), Qt::LeftButton);
    QTest::mouseClick(apply(3), Qt::LeftButton);
    ASSERT_TRUE(emulated_->waitIdle());
    settle();

    // The count of a single preset; a second run slipping through would double it.
    EXPECT_EQ(writes(*firmware).size(), kFramesOfAPreset);
    // Tells which preset ran: byte 14 of the second write has to belong to apply(3), not to
    // apply(5).
    EXPECT_EQ(writes(*firmware).at(1).at(12 + 2), 0x50) << "preset 4's Left arrow";
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(apply(i)->isEnabled()) << "busy state ended";
    CustomSnackBar* bar = currentSnackBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(), QStringLiteral("Preset \"Left/right arrows\" written to Key 0 and Key 1."));
    EXPECT_EQ(bar->color(), MyStyles::success());
}

// The toast with Undo lies on a strip the panel gives up while it shows: the
// last preset's Apply button, scrolled into view, is clicked, not the toast.
TEST_F(QuickSettingsPanelTest, AToastWithUndoLeavesTheLastApplyButtonClickable) {
    auto firmware = connect();
    // The first apply is there to bring up the toast with its action; the second click is the one
    // under test.
    QTest::mouseClick(apply(8), Qt::LeftButton);
    ASSERT_TRUE(emulated_->waitIdle());
    settle();
    CustomSnackBar* bar = currentSnackBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->findChild<QPushButton*>(QStringLiteral("snackBarAction")), nullptr);

    QPushButton* last = apply(8);
    auto* scroll = view_->findChild<QScrollArea*>(QStringLiteral("panelScroll_0"));
    ASSERT_NE(scroll, nullptr);
    scroll->ensureWidgetVisible(last);
    // Scrolling moves the content, so the position is measured after the events have been handled.
    settle();
    // Brought into the window's coordinates, which childAt() below also expects.
    const QRect button(last->mapTo(view_.get(), QPoint(0, 0)), last->size());
    EXPECT_FALSE(bar->geometry().intersects(button)) << "the toast covers Apply";
    // Free of the toast is not enough: this asks which widget would get a click at the button's
    // middle, so any other cover is found too.
    EXPECT_EQ(view_->childAt(button.center()), last);

    // Drops the first apply's frames, so the count below proves that the second click arrived.
    firmware->clearReceived();
    QTest::mouseClick(last, Qt::LeftButton);
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_EQ(writes(*firmware).size(), kFramesOfAPreset) << "the click applied the preset again";
    EXPECT_FALSE(firmware->receivedFrames().empty());
}

TEST_F(QuickSettingsPanelTest, AFailingDeviceGivesTheRedToast) {
    auto firmware = connect();
    // Set after connect(), so the device is found normally and the failure strikes while the
    // preset is applied.
    firmware->setFaults({.failWrites = true});
    QTest::mouseClick(apply(0), Qt::LeftButton);
    ASSERT_TRUE(emulated_->waitIdle());
    settle();
    CustomSnackBar* bar = currentSnackBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(), QStringLiteral("Save settings failed!"));
    EXPECT_EQ(bar->color(), MyStyles::failure());
}

} // namespace
} // namespace pttkeys::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"
#include "ui/home/key_selector.h"
#include "ui/home/tabbed_body.h"
#include "ui/theme/my_styles.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QPushButton>
#include <string_view>

namespace pttkeys::test {
namespace {

using Commands = std::vector<std::pair<std::uint8_t, std::uint8_t>>;

// Clicks through the tabbed home view with an emulated multi-button device attached, and checks
// both the commands that reach the device and the widgets that result. A test calls startConnected
// first, which leaves a connected view and an empty record of received frames. After a click,
// sentSinceMark returns what has arrived since the record was last cleared and clears it again, so
// each call covers one step.
class TabbedLayoutTest : public HomeViewTest {
protected:
    void startConnected() {
        start();
        firmware_ = emulated_->attachMultiButton();
        emulated_->scan();
        ASSERT_TRUE(view_->showsTabbedLayout());
        // Drops the frames of the scan, which would otherwise be counted with the first click.
        firmware_->clearReceived();
    }
    Commands sentSinceMark() {
        // A click may leave traffic still running, so the record is read only once the link is
        // idle. EXPECT is used because the ASSERT macros cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(emulated_->waitIdle());
        Commands sent = EmulatedController::commands(*firmware_);
        firmware_->clearReceived();
        return sent;
    }

    // Null until startConnected has run.
    std::shared_ptr<emulator::MultiButtonDevice> firmware_;
};

TEST_F(TabbedLayoutTest, TappingATabSelectsItAndReadsTheKeyModeEvenWhenSelected) {
    startConnected();
    for (const char* tab :
         {"tabQuickSettings", "tabQuickSettings", "tabSystemRgb", "tabKeyConfig"}) {
        click(tab);
        EXPECT_TRUE(find<QPushButton>(tab)->isChecked()) << tab;
        // The Key Config tab shows what the button sends: on its first
        // visit it also reads the button's macros.
        const Commands expected = std::string_view(tab) == "tabKeyConfig"
                                      ? Commands{{0xBB, 0x10}, {0xBB, 0x13}, {0xBB, 0x13}}
                                      : Commands{{0xBB, 0x10}};
        EXPECT_EQ(sentSinceMark(), expected) << tab;
    }
    // Key Config was tapped last and has index 1.
    EXPECT_EQ(controller().selectedTab(), 1);
    // Only the selected tab's panel is visible; the others shown before
    // stay alive, and those never shown are not built.
    for (int index = 0; index < 6; ++index) {
        QWidget* panel = view_->tabbedBody()->panel(index);
        // Three different tabs were tapped: index 1 and the two at 0 and 4. The comparison works
        // both ways, so a panel built without a visit fails as well as a missing one.
        const bool shownBefore = index == 0 || index == 1 || index == 4;
        ASSERT_EQ(panel != nullptr, shownBefore) << index;
        if (panel) {
            EXPECT_EQ(panel->isVisible(), index == 1) << index;
        }
    }
}

TEST_F(TabbedLayoutTest, TappingDeviceReadsKeyModeThenTheDeviceParametersInOrder) {
    startConnected();
    click("tabDevice");
    // Whole lists are compared, so a changed order, a repeated read or an extra one fails.
    EXPECT_EQ(sentSinceMark(),
              (Commands{{0xBB, 0x10}, {0xBB, 0x03}, {0xBB, 0x1F}, {0xBB, 0x20}, {0xBB, 0x1C}}));
}

TEST_F(TabbedLayoutTest, SaveToFlashIsGreenOnlyWhenTheStoreWentOut) {
    startConnected();
    click("saveFlashButton");
    ASSERT_TRUE(emulated_->waitIdle());
    const Commands sent = sentSinceMark();
    // back() needs a non-empty list. Only the last command is fixed here; what goes before the
    // store is left open.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), (std::pair<std::uint8_t, std::uint8_t>{0xAA, 0xB0}));
    ASSERT_NE(currentSnackBar(), nullptr);
    EXPECT_EQ(currentSnackBar()->text(), QStringLiteral("Settings saved successfully!"));

    emulator::Faults faults;
    // From here the device fails writes, so the same click must end in the failure message and
    // colour.
    faults.failWrites = true;
    firmware_->setFaults(faults);
    click("saveFlashButton");
    ASSERT_TRUE(emulated_->waitIdle());
    ASSERT_NE(currentSnackBar(), nullptr);
    EXPECT_EQ(currentSnackBar()->text(), QStringLiteral("Save settings failed!"));
    EXPECT_EQ(currentSnackBar()->color(), MyStyles::failure());
}

TEST_F(TabbedLayoutTest, KeyChipsFollowTheButtonCountAndSwitchTheEditedButton) {
    startConnected();
    const int keyCount = controller().keyCount();
    // Chip 2 is clicked below, so at least three keys are needed.
    ASSERT_GT(keyCount, 2);
    auto* selector = find<KeySelector>("keySelector");
    EXPECT_EQ(selector->chipCount(), keyCount);
    EXPECT_EQ(find<QPushButton>("keyChip_0")->text(), QStringLiteral("Key 0"));

    // Kept to compare the widget's identity after the switch: rebuilt chips would have the same
    // names but other addresses.
    QWidget* chipBefore = find("keyChip_1");
    click("keyChip_2");
    EXPECT_EQ(controller().currentButton(), 2);
    EXPECT_TRUE(find<QPushButton>("keyChip_2")->isChecked());
    EXPECT_FALSE(find<QPushButton>("keyChip_0")->isChecked());
    const Commands sent = sentSinceMark();
    ASSERT_EQ(sent, (Commands{{0xBB, 0x10}}));
    // Refreshed in place: the same chip widgets, not new ones.
    EXPECT_EQ(find("keyChip_1"), chipBefore);

    // Changes the controller's state directly, with the emulated device still attached: without
    // keys the chips go, but the connection badge stays visible.
    controller().keyCount.set(0);
    controller().update();
    EXPECT_EQ(selector->chipCount(), 0);
    EXPECT_TRUE(
        view_->tabbedBody()->findChild<QWidget*>(QStringLiteral("connectionBadge"))->isVisible());
}

TEST_F(TabbedLayoutTest, BadgeFollowsTheConnection) {
    startConnected();
    auto* badge = find("connectionBadge");
    EXPECT_EQ(badge->accessibleName(), QStringLiteral("Device status: Connected"));
    controller().isConnected.set(false);
    controller().update();
    EXPECT_EQ(badge->accessibleName(), QStringLiteral("Device status: Not connected"));
}

} // namespace
} // namespace pttkeys::test

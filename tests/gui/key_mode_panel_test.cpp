// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"
#include "ui/theme/my_styles.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace pttkeys::test {
namespace {

using Commands = std::vector<std::pair<std::uint8_t, std::uint8_t>>;

// Drives the Key Config tab's mode panel with simulated clicks and typing, then compares what the
// widgets show, what the controller holds and what the emulated device received. Most tests begin
// with connectOnKeyConfigTab, which hands back the device with an empty log, so later frames come
// from the test's own action. Choosing a mode writes it at once, while typed loop values stay in
// the panel until Save. Each action that may reach the device is followed by waitIdle before the
// device is inspected.
class KeyModePanelTest : public HomeViewTest {
protected:
    std::shared_ptr<emulator::MultiButtonDevice> connectOnKeyConfigTab() {
        start(QStringLiteral("en"));
        auto firmware = emulated_->attachMultiButton();
        emulated_->scan();
        click("tabKeyConfig");
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The log is cleared last, so frames from the scan or from opening the
        // tab do not count.
        EXPECT_TRUE(emulated_->waitIdle());
        firmware->clearReceived();
        return firmware;
    }

    // Clears the field and ends the editing with Enter.
    void clearField(const char* name) {
        // Selecting everything lets one Backspace empty the field whatever its length. A failed
        // assertion here leaves only this helper, and the calling test carries on.
        auto* field = find<QLineEdit>(name);
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_Return);
    }
};

TEST_F(KeyModePanelTest, TappingARowWritesTheModeAtOnce) {
    auto firmware = connectOnKeyConfigTab();
    // The scan leaves button 0 current. Moving to button 2 makes the checks below telling, as a
    // button byte left at zero would now fail. The log is cleared again so the switch itself adds
    // nothing to it.
    controller().switchKey(2);
    ASSERT_TRUE(emulated_->waitIdle());
    firmware->clearReceived();

    // A tap on the row itself, away from its radio and boxes.
    QWidget* row = find("keyModeRow_2");
    ASSERT_NE(row, nullptr);
    // Four pixels in from the right edge at half height: in a row 300 wide and 40 high the tap
    // lands at (296, 20).
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 4, row->height() / 2));
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_EQ(controller().keyModeConfig().keyMode(), 2);
    // The whole list is compared, so one tap must give exactly these two frames: a missing, extra
    // or different command fails.
    EXPECT_EQ(EmulatedController::commands(*firmware), (Commands{{0xAA, 0x10}, {0xAA, 0x10}}));
    EXPECT_EQ(firmware->receivedFrames()[0][4], 2) << "button";
    EXPECT_EQ(firmware->working().buttons[2].keyMode, 2);
    EXPECT_TRUE(row->property("current").toBool());

    // Choosing the radio does the same.
    firmware->clearReceived();
    click("keyModeRadio_3");
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_EQ(firmware->working().buttons[2].keyMode, 3);
    EXPECT_TRUE(find<QRadioButton>("keyModeRadio_3")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("keyModeRadio_2")->isChecked());
    // row still points at the row of mode 2, so this checks that the highlight has left the old
    // row.
    EXPECT_FALSE(row->property("current").toBool());
}

TEST_F(KeyModePanelTest, ClearedLoopFieldsFallBackToTheirDefaultsAndSendNothing) {
    auto firmware = connectOnKeyConfigTab();
    auto* interval = find<QLineEdit>("loopIntervalField_2");
    ASSERT_NE(interval, nullptr);
    interval->setFocus();
    interval->selectAll();
    // No Enter follows, so the second interval box has to follow while the typing is still going
    // on, not when the editing ends.
    QTest::keyClicks(interval, QStringLiteral("250"));
    EXPECT_EQ(find<QLineEdit>("loopIntervalField_3")->text(), QStringLiteral("250"))
        << "both interval boxes show the one value";

    // Clearing either interval box resets the shared value: 250 becomes 100 in both. The count has
    // its own default, 1.
    clearField("loopIntervalField_2");
    EXPECT_EQ(interval->text(), QStringLiteral("100"));
    EXPECT_EQ(find<QLineEdit>("loopIntervalField_3")->text(), QStringLiteral("100"));
    clearField("loopCountField");
    EXPECT_EQ(find<QLineEdit>("loopCountField")->text(), QStringLiteral("1"));
    // Already at its default, the cleared field still shows it again.
    clearField("loopIntervalField_3");
    EXPECT_EQ(find<QLineEdit>("loopIntervalField_3")->text(), QStringLiteral("100"));

    // Waiting first lets a write that was wrongly queued arrive, so the empty log proves that
    // nothing was sent.
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_TRUE(firmware->receivedFrames().empty());
}

// The device cannot report its loop values; the note beside each box says
// where the shown one comes from, a typed value not sent yet included.
TEST_F(KeyModePanelTest, LoopNotesSayWhereTheValuesComeFrom) {
    connectOnKeyConfigTab();
    click("keyModeRadio_2"); // the mode that uses both values
    ASSERT_TRUE(emulated_->waitIdle());
    // Every note has the same object name, so the search starts at the field's own parent. The
    // note may change a little later, hence the wait, which gives up after a timeout and returns
    // false. The accessible description must match the visible note, so a screen reader hears the
    // same words.
    const auto says = [this](const char* field, const char* words) {
        QLineEdit* edit = find<QLineEdit>(field);
        auto* note = edit->parentWidget()->findChild<QLabel*>(QStringLiteral("loopValueNote"));
        const bool said = QTest::qWaitFor([&] { return note->text() == QLatin1String(words); });
        EXPECT_EQ(edit->accessibleDescription(), note->text()) << field;
        return said;
    };
    const auto type = [this](const char* text) {
        auto* interval = find<QLineEdit>("loopIntervalField_2");
        interval->setFocus();
        interval->selectAll();
        QTest::keyClicks(interval, QString::fromLatin1(text));
    };
    // Choosing the mode has just written to the device, yet the loop values stay unknown: a mode
    // write does not count as writing them.
    EXPECT_TRUE(says("loopIntervalField_2", "not known"));
    EXPECT_TRUE(says("loopCountField", "not known"));

    type("250");
    EXPECT_TRUE(says("loopIntervalField_2", "not yet sent to the device"));
    EXPECT_TRUE(says("loopIntervalField_3", "not yet sent to the device"));
    EXPECT_TRUE(says("loopCountField", "not known")) << "the count was not touched";

    // Save sends both loop values, so the count's note changes too although only the interval was
    // typed.
    click("keyModeSaveButton");
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_TRUE(says("loopIntervalField_2", "last written by this tool"));
    EXPECT_TRUE(says("loopCountField", "last written by this tool"));

    // Typed back to what the device holds, nothing is left to send.
    type("300");
    EXPECT_TRUE(says("loopIntervalField_2", "not yet sent to the device"));
    type("250");
    EXPECT_TRUE(says("loopIntervalField_2", "last written by this tool"));
}

TEST_F(KeyModePanelTest, AModeOutsideTheFourHighlightsNoRow) {
    start(QStringLiteral("en"));
    auto firmware = emulated_->attachMultiButton();
    // settings is a copy, so the change reaches the device only through setWorking, and that has
    // to come before the scan that reads it.
    auto settings = firmware->working();
    settings.buttons[0].keyMode = 7;
    firmware->setWorking(settings);
    emulated_->scan();
    // The controller keeps 7 as it is instead of forcing it into 0 to 3, so the panel has to cope
    // with a mode that has no row.
    ASSERT_EQ(controller().keyModeConfig().keyMode(), 7);
    click("tabKeyConfig");
    for (const char* name :
         {"keyModeRadio_0", "keyModeRadio_1", "keyModeRadio_2", "keyModeRadio_3"})
        EXPECT_FALSE(find<QRadioButton>(name)->isChecked()) << name;
}

TEST_F(KeyModePanelTest, SaveReportsItsOutcome) {
    struct Case {
        bool failWrites;
        const char* toast;
        QColor color;
    } cases[] = {
        {false, "Settings saved successfully!", MyStyles::success()},
        {true, "Save settings failed!", MyStyles::failure()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        auto firmware = connectOnKeyConfigTab();
        // Set after connecting, so that the scan and the opening of the tab run without the fault
        // and the save is what meets it.
        firmware->setFaults({.failWrites = c.failWrites});
        click("keyModeSaveButton");
        ASSERT_TRUE(emulated_->waitIdle());
        CustomSnackBar* bar = currentSnackBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->text(), QString::fromLatin1(c.toast));
        EXPECT_EQ(bar->color(), c.color);
        // Each round builds a new view and device. The view goes first, since it was built on the
        // emulated side.
        view_.reset();
        emulated_.reset();
    }
}

TEST_F(KeyModePanelTest, SaveIsDisabledWithoutADevice) {
    start(QStringLiteral("en"));
    controller().chooseProduct(6); // the product menu: the tabbed layout, no device
    settle();
    click("tabKeyConfig");
    settle();
    QWidget* save = find("keyModeSaveButton");
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
}

// Modes 2 and 3 both have an "Interval per round" box: to a screen reader
// each sits in a group named by its mode.
TEST_F(KeyModePanelTest, EachLoopFieldIsInAGroupNamedByItsMode) {
    connectOnKeyConfigTab();
    const std::pair<const char*, const char*> fields[] = {
        {"loopIntervalField_2", "Mode 2: Release Loop (Counted)"},
        {"loopCountField", "Mode 2: Release Loop (Counted)"},
        {"loopIntervalField_3", "Mode 3: Toggle Press Loop"},
    };
    for (const auto& [name, mode] : fields) {
        SCOPED_TRACE(name);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(find(name));
        ASSERT_NE(node, nullptr);
        // Climbs to the nearest enclosing group. Without one the walk ends in null at the root,
        // which the next assertion reports.
        while (node && node->role() != QAccessible::Grouping)
            node = node->parent();
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->text(QAccessible::Name), QString::fromUtf8(mode));
    }
}

} // namespace
} // namespace pttkeys::test

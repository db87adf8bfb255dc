// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"
#include "support/log_capture.h"
#include "ui/theme/my_theme.h"
#include "ui/toast/app_snack_bar.h"

#include <QAction>
#include <QMenu>

namespace pttkeys::test {
namespace {

using Commands = std::vector<std::pair<std::uint8_t, std::uint8_t>>;

// No device is attached anywhere in this test. The product type is set by hand and update() makes
// the header follow it, so the buttons of both layouts can be looked at while there is nothing to
// talk to.
TEST_F(HomeViewTest, WithoutDeviceTheDeviceActionsAreDimmedAndInert) {
    start();
    ASSERT_TRUE(controller().noDevice());
    EXPECT_FALSE(view_->showsTabbedLayout());

    struct Expectation {
        const char* objectName;
        int productType;
        bool enabled;
    };
    // Each row names a button under a type that shows it. rescanButton and languageButton stay
    // enabled for 5 and for 6, and clearSelectionButton stays enabled because it only changes the
    // selection held in the program. The buttons that read from or write to the device are
    // disabled.
    const Expectation expectations[] = {
        {"rescanButton", 5, true},        {"readSettingsButton", 5, false},
        {"saveDeviceButton", 5, false},   {"clearSelectionButton", 5, true},
        {"languageButton", 5, true},      {"saveFlashButton", 6, false},
        {"factoryResetButton", 6, false}, {"rescanButton", 6, true},
        {"languageButton", 6, true},
    };
    for (const Expectation& expected : expectations) {
        // The type goes in before the lookup, since visibility and enabled state are both judged
        // for that row's type.
        controller().productType.set(expected.productType);
        controller().update();
        auto* button = find<QToolButton>(expected.objectName);
        // A missing button ends the test here because the next lines dereference it. The other
        // checks only record a failure, so one wrong row does not hide the rest.
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible()) << expected.objectName;
        EXPECT_EQ(button->isEnabled(), expected.enabled) << expected.objectName;
        EXPECT_FALSE(button->accessibleName().isEmpty()) << expected.objectName;
        // The tooltip may add the shortcut: "Read settings from device (F5)".
        EXPECT_TRUE(button->toolTip().startsWith(button->accessibleName())) << expected.objectName;
    }

    // Dimmed buttons ignore clicks: nothing is queued, no dialog opens.
    bool asked = false;
    // This stands in for the dialog: being asked sets the flag and answers yes. It holds a
    // reference to a local, so it must not outlive the test body; TearDown puts an empty source
    // back.
    FactoryResetDialog::setAnswerSource([&](QWidget*) { return asked = true; });
    // The last row of the table left the product type at 6, the type under which these two buttons
    // are visible. The legacy buttons need the switch back to 5 further down.
    click("saveFlashButton");
    click("factoryResetButton");
    EXPECT_FALSE(asked);
    controller().productType.set(5);
    controller().update();
    click("readSettingsButton");
    click("saveDeviceButton");
    // Read without waitIdle() first: waiting would let a wrongly queued command finish, and the
    // queue would look empty again.
    EXPECT_TRUE(controller().isIdle());
    EXPECT_EQ(currentSnackBar(), nullptr);

    // The always-enabled actions act: the selection is cleared ...
    controller().legacyAssignment().selectKey(
        controller().legacyAssignment().alphabetKeyboardEntityLists(), QStringLiteral("04"));
    // Without a key really selected here, the check after the click would pass even if the button
    // did nothing.
    ASSERT_FALSE(controller().legacyAssignment().selectedKeys().isEmpty());
    controller().productType.set(5);
    controller().update();
    click("clearSelectionButton");
    EXPECT_TRUE(controller().legacyAssignment().selectedKeys().isEmpty());

    // ... and a rescan starts.
    const int scansBefore = controller().scanCount();
    click("rescanButton");
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_GT(controller().scanCount(), scansBefore);
}

TEST_F(HomeViewTest, ActionsShownFollowTheProductType) {
    start();
    const char* multiButtonOnly[] = {"saveFlashButton", "factoryResetButton"};
    const char* legacyOnly[] = {"readSettingsButton", "saveDeviceButton", "clearSelectionButton"};
    // Types 1 and 5 share the legacy actions and layout, and 6 alone has the tabs, so both checks
    // turn on type 6 only.
    for (int type : {1, 5, 6}) {
        controller().productType.set(type);
        controller().update();
        for (const char* name : multiButtonOnly)
            EXPECT_EQ(find(name)->isVisible(), type == 6) << name << " type " << type;
        for (const char* name : legacyOnly)
            EXPECT_EQ(find(name)->isVisible(), type != 6) << name << " type " << type;
        EXPECT_EQ(view_->showsTabbedLayout(), type == 6);
    }
}

TEST_F(HomeViewTest, ChoosingKeyProtocolSwitchesAtOnceAndQueuesIdentification) {
    start();
    auto legacy = emulated_->attachLegacy();
    emulated_->scan();
    // Forgets what the scan made the program send, so that sent[0] below is the first command
    // after the entry is chosen.
    legacy->clearReceived();

    auto* entry = find<QAction>("productKeyProtocol");
    ASSERT_NE(entry, nullptr);
    // The attached device is a legacy one. Should the program ask about the mismatch, SetUp has
    // QuestionDialog answer yes, so the switch goes ahead.
    entry->trigger();
    // The layout follows before any reply has come back.
    EXPECT_TRUE(view_->showsTabbedLayout());
    EXPECT_TRUE(entry->isChecked());
    EXPECT_FALSE(find<QAction>("productMicrophone")->isChecked());

    ASSERT_TRUE(emulated_->waitIdle());
    const Commands sent = EmulatedController::commands(*legacy);
    // Guards the two indexed reads below. Further commands may follow; only the order of the first
    // two is fixed, 0x01 before 0x02.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0].second, 0x01);
    EXPECT_EQ(sent[1].second, 0x02);
}

TEST_F(HomeViewTest, ProductMenuMarksTheCurrentProduct) {
    start();
    struct Entry {
        const char* objectName;
        int productType;
    };
    // The second round begins with productDesktop still marked from the first, so it also shows
    // that the mark moves instead of being added.
    for (const Entry& entry : {Entry{"productDesktop", 1}, Entry{"productMicrophone", 5}}) {
        find<QAction>(entry.objectName)->trigger();
        EXPECT_EQ(controller().productType(), entry.productType);
        int checked = 0;
        for (QAction* action : find<QMenu>("productMenu")->actions())
            checked += action->isChecked() ? 1 : 0;
        EXPECT_EQ(checked, 1);
        EXPECT_TRUE(find<QAction>(entry.objectName)->isChecked());
    }
}

// The mark is drawn in the program's own look, not only held: the current
// entry's row differs from the same row while another product is current.
TEST_F(HomeViewTest, ProductMenuDrawsTheMarkOfTheCurrentProduct) {
    // The theme acts on the whole application, and the fixture's TearDown restores neither palette
    // nor font, so both are kept here and put back below.
    const QPalette palette = QApplication::palette();
    const QFont font = QApplication::font();
    MyTheme::apply(*qApp);
    start();
    auto row = [&](const char* objectName) {
        auto* menu = find<QMenu>("productMenu");
        // The menu is never opened in this test, so it is given its size by hand before the row's
        // rectangle is taken from it.
        menu->adjustSize();
        return menu->grab(menu->actionGeometry(find<QAction>(objectName))).toImage();
    };
    find<QAction>("productMicrophone")->trigger();
    // Both pictures are of the productDesktop row, so its text and place are the same and the mark
    // is what can differ. Comparing two different rows would always find a difference.
    const QImage notCurrent = row("productDesktop");
    find<QAction>("productDesktop")->trigger();
    const QImage current = row("productDesktop");
    qApp->setStyleSheet(QString());
    QApplication::setPalette(palette);
    QApplication::setFont(font);
    EXPECT_FALSE(current == notCurrent) << "the current product is not marked";
}

TEST_F(HomeViewTest, EveryIconTheWindowShowsIsInTheIconFont) {
    // A name the icon font lacks leaves an empty square and a warning.
    LogCapture log;
    // The capture above is already listening, so warnings given while the window is being built
    // count too.
    start();
    emulated_->attachMultiButton();
    emulated_->scan();
    for (int tab = 0; tab < kTabCount; ++tab) {
        controller().changeTab(tab);
        // Parts of a panel are held back until its first frame. Without settling on each tab,
        // their icons might not have been asked for yet.
        settle();
    }
    EXPECT_FALSE(log.contains(QStringLiteral("unknown icon")))
        << log.lines().join(u'\n').toStdString();
}

} // namespace
} // namespace pttkeys::test

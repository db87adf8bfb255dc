// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

namespace pttkeys::test {
namespace {

QStringList itemTexts(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// The Key Config tab shows what the shown button sends, and follows the
// person's edits before they are saved.
TEST_F(HomeViewTest, KeyConfigShowsTheButtonsTimelineAndFollowsUnsavedEdits) {
    start(QStringLiteral("en"));
    auto firmware = emulated_->attachMultiButton();
    auto settings = firmware->working();
    // Key 0, mode 1: Ctrl+Shift+M for 20 ms on press, nothing on release.
    settings.buttons[0].keyMode = 1;
    settings.buttons[0].macroSlots[0] = {6, 20, 8, {0x03, 0, 0x10, 0, 0, 0, 0, 0}};
    firmware->setWorking(settings);
    emulated_->scan();
    click("tabKeyConfig");
    ASSERT_TRUE(emulated_->waitIdle());

    auto* list = find<QListWidget>("timelineList");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() == 4; }));
    EXPECT_EQ(itemTexts(list), (QStringList{"0 ms Key 0 pressed", "0 ms Ctrl+Shift+M down",
                                            "20 ms Ctrl+Shift+M up", "500 ms Key 0 released"}));
    EXPECT_EQ(list->accessibleName(), QStringLiteral("Events of Key 0"));

    // A step added in the editor (not saved) is in the timeline at once:
    // a new step is a keyboard step without keys, which releases them.
    MacroConfig& macros = controller().macroConfig();
    macros.addReleaseMacroEntry();
    ASSERT_TRUE(macros.hasEdits(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() == 4 && macros.hasEdits(0); }));
    auto edited = macros.releaseMacroEntries().front();
    edited.dataLength = 8;
    edited.data = {0, 0, 0x04, 0, 0, 0, 0, 0};
    macros.editReleaseMacroEntry(0, edited);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() == 6; }));
    EXPECT_EQ(itemTexts(list).mid(3),
              (QStringList{"500 ms Key 0 released", "500 ms A down", "510 ms A up"}));

    // What the chart assumes is folded away, told to screen readers, and
    // opened by its toggle.
    auto* toggle = find<QToolButton>("timelineHelpToggle");
    auto* help = find<QLabel>("timelineHelp");
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(toggle->accessibleDescription(), help->text());
    EXPECT_TRUE(help->text().contains(QStringLiteral("The chart assumes")));
    click("timelineHelpToggle");
    EXPECT_TRUE(help->isVisible());
}

// The timeline follows the Key Config tab's first frame: that frame holds
// the mode rows and nothing of the timeline (a screen reader finds nothing
// half-built); the timeline is built in the next turn below them, and what
// stands above it does not move. In both reading directions.
TEST_F(HomeViewTest, TheTimelineIsBuiltAfterTheTabsFirstFrameBelowTheModeRows) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        start(QString::fromLatin1(language));
        emulated_->attachMultiButton();
        emulated_->scan();
        settle();

        // The tab's first frame, laid out and painted as the window does it.
        click("tabKeyConfig");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        view_->repaint();
        auto* place = view_->findChild<BuiltAfterFirstFrame*>();
        ASSERT_NE(place, nullptr);
        EXPECT_TRUE(place->isHeldBack());
        EXPECT_EQ(view_->findChild<QListWidget*>(QStringLiteral("timelineList")), nullptr);
        QWidget* saveButton = find("keyModeSaveButton");
        ASSERT_NE(saveButton, nullptr);
        const QPoint saveAt = saveButton->mapTo(view_.get(), QPoint(0, 0));

        ASSERT_TRUE(QTest::qWaitFor([&] { return !place->isHeldBack(); }));
        settle();
        auto* list = find<QListWidget>("timelineList");
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(list->count(), 2);
        EXPECT_FALSE(list->accessibleName().isEmpty());
        EXPECT_EQ(saveButton->mapTo(view_.get(), QPoint(0, 0)), saveAt);
        EXPECT_GT(place->part()->mapTo(view_.get(), QPoint(0, 0)).y(), saveAt.y());

        // Built once: shown again, the tab keeps the same timeline.
        click("tabQuickSettings");
        settle();
        click("tabKeyConfig");
        settle();
        EXPECT_EQ(find<QListWidget>("timelineList"), list);
        view_.reset();
        emulated_.reset();
    }
}

} // namespace
} // namespace pttkeys::test

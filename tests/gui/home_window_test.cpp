// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/key_mode_config.h"
#include "home_view_fixture.h"
#include "ui/home/connection_badge.h"
#include "ui/home/home_view.h"
#include "ui/legacy/legacy_key_screen.h"
#include "ui/theme/my_styles.h"
#include "ui/theme/my_theme.h"
#include "ui/toast/custom_snack_bar.h"

#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace pttkeys::test {
namespace {

// Checks the window as a whole: its size and remembered geometry, how content is placed and
// wrapped, the keyboard shortcuts, the demo badge and how long toasts stay. Tests call start()
// first, since both helpers use the view it creates, and attach an emulated device where the
// layout or the commands depend on one. The shortcut test then compares the commands that device
// received before and after a key press.
class HomeWindowTest : public HomeViewTest {
protected:
    void activate() {
        view_->activateWindow();
        QApplication::setActiveWindow(view_.get());
        // Shortcuts work only in the active window, so key presses sent earlier could be lost. A
        // failure here leaves this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(view_.get()));
    }
    void resizeTo(QSize size) {
        view_->resize(size);
        settle();
        // One more round of events, for layout work that was posted while settling.
        QCoreApplication::processEvents();
    }
};

TEST_F(HomeWindowTest, FirstSizeFitsTheScreenAndTheLastGeometryIsRemembered) {
    start();
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_LE(view_->width(), room.width());
    EXPECT_LE(view_->height(), room.height());

    view_->resize(780, 560);
    view_->close();
    view_.reset();
    // The first window is closed and destroyed, and this one is never shown or resized, so its
    // size can only come from what was remembered. The controller lives on in emulated_ and serves
    // both.
    view_ = std::make_unique<HomeView>(controller(), capture_);
    EXPECT_EQ(view_->size(), QSize(780, 560));
}

TEST_F(HomeWindowTest, ContentIsCentredAndNoWiderThanAComfortableWidth) {
    start();
    emulated_->attachMultiButton();
    emulated_->scan();
    resizeTo({1920, 1200});
    controller().changeTab(1);
    ASSERT_TRUE(emulated_->waitIdle());
    settle();
    QWidget* panel = find("keyModeConfigPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_LE(panel->width(), HomeView::kMaxContentWidth);
    // The free space on both sides, in window coordinates. A panel 1000 wide at x = 452 in a
    // window of 1920 leaves 468 on the right; the difference of 16 is within the 24 allowed.
    const int left = panel->mapTo(view_.get(), QPoint(0, 0)).x();
    const int right = view_->width() - (left + panel->width());
    EXPECT_NEAR(left, right, 24);
}

// The legacy keyboards wrap on a narrow window instead of scrolling sideways.
TEST_F(HomeWindowTest, LegacyKeyboardsWrapWhenNarrow) {
    MyTheme::apply(*qApp); // the program's own sizes and paddings
    start();
    // Connected, the screen is as tall as it gets: a vertical scroll bar takes
    // its share of the width too.
    emulated_->attachLegacy();
    emulated_->scan();
    // The cast is unchecked, so legacyBody() has to be the legacy key screen.
    auto* screen = static_cast<LegacyKeyScreen*>(view_->legacyBody());
    auto* scroll = find<QScrollArea>("bodyScroll");
    struct Case {
        QSize size;
        bool wrapped;
    };
    // One window goes narrow, wide and narrow again, so wrapping must also be undone and come
    // back.
    for (const Case& c :
         {Case{{800, 600}, true}, Case{{1400, 900}, false}, Case{{760, 520}, true}}) {
        SCOPED_TRACE(c.size.width());
        resizeTo(c.size);
        EXPECT_EQ(screen->keyboardsWrapped(), c.wrapped);
        // A maximum of 0 means there is nothing to scroll to sideways.
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
    }
}

TEST_F(HomeWindowTest, ShortcutsChooseTabsReadAgainAndSave) {
    start();
    auto firmware = emulated_->attachMultiButton();
    emulated_->scan();
    activate();
    struct Case {
        QKeyCombination keys;
        int tab;
    };
    // The order matters, as each case starts on the tab the one before it left. Ctrl+3 gives index
    // 2, Ctrl+Tab goes on to 3 and the backward step returns to 2. After Ctrl+6 has chosen 5,
    // Ctrl+Tab wraps round to 0. Qt reports Shift+Tab as Key_Backtab, hence that key.
    for (const Case& c :
         {Case{Qt::CTRL | Qt::Key_3, 2}, Case{Qt::CTRL | Qt::Key_Tab, 3},
          Case{Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, 2}, Case{Qt::CTRL | Qt::Key_6, 5},
          Case{Qt::CTRL | Qt::Key_Tab, 0}, Case{Qt::CTRL | Qt::Key_2, 1}}) {
        QTest::keyClick(view_.get(), c.keys.key(), c.keys.keyboardModifiers());
        ASSERT_TRUE(emulated_->waitIdle());
        EXPECT_EQ(controller().selectedTab(), c.tab);
    }
    EXPECT_NE(find("tabMacroEditor")->toolTip().indexOf(QStringLiteral("Ctrl+3")), -1);

    // F5 reads the key mode again; Ctrl+S on Key Config saves it to flash.
    auto commandsSince = [&](std::size_t from) {
        // Takes a fresh copy of the whole list and returns the part after the first `from`
        // commands, so `from` must be a count taken earlier from the same device.
        auto all = EmulatedController::commands(*firmware);
        return std::vector<std::pair<std::uint8_t, std::uint8_t>>(
            all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
    };
    std::size_t before = EmulatedController::commands(*firmware).size();
    // The last case above left tab 1 selected, and both F5 and Ctrl+S act on that tab.
    QTest::keyClick(view_.get(), Qt::Key_F5);
    ASSERT_TRUE(emulated_->waitIdle());
    ASSERT_FALSE(commandsSince(before).empty());
    // Only the first command after F5 is fixed. For the save it is the last one, 0xB0, whatever is
    // sent before it.
    EXPECT_EQ(commandsSince(before).front().second, 0x10);

    before = EmulatedController::commands(*firmware).size();
    QTest::keyClick(view_.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(emulated_->waitIdle());
    const auto saved = commandsSince(before);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.back().second, 0xB0);
}

TEST_F(HomeWindowTest, DemoBadgeSaysTheDeviceIsEmulated) {
    start();
    emulated_->attachMultiButton();
    emulated_->scan();
    view_->setDemo(true);
    // findChildren() does not look at visibility, so a badge in a layout that is hidden now must
    // say it as well.
    for (ConnectionBadge* badge : view_->findChildren<ConnectionBadge*>()) {
        EXPECT_EQ(badge->findChild<QLabel*>("connectionBadgeText")->text(),
                  QStringLiteral("Device status: Connected (demo)"));
    }
}

TEST(ToastDuration, FailuresAndLongTextsStayAtLeastFourSeconds) {
    struct Case {
        const char* text;
        QColor color;
        int atLeast;
    };
    // The second text is short but has the failure colour, the third has the success colour but is
    // long: each reason for the four seconds is tried alone.
    const Case cases[] = {
        {"Settings saved successfully!", MyStyles::success(), CustomSnackBar::kDurationMs},
        {"Save settings failed!", MyStyles::failure(), 4000},
        {"Apply predefined macro presets — overwrites key settings for the selected buttons.",
         MyStyles::success(), 4000},
    };
    for (const Case& c : cases) {
        EXPECT_GE(CustomSnackBar::durationFor(QString::fromUtf8(c.text), c.color), c.atLeast)
            << c.text;
    }
    // The table sets only lower limits. This fixes the short success message at exactly the normal
    // duration, so that not everything is lengthened.
    EXPECT_EQ(CustomSnackBar::durationFor(QStringLiteral("Settings saved successfully!"),
                                          MyStyles::success()),
              CustomSnackBar::kDurationMs);
}

} // namespace
} // namespace pttkeys::test

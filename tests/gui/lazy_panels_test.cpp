// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"
#include "ui/home/tabbed_body.h"

namespace pttkeys::test {
namespace {

class LazyPanelsTest : public HomeViewTest {
protected:
    // The panels of the six tabs, by their object names, in tab order.
    static constexpr const char* kPanels[] = {"quickSettingsPanel", "keyModeConfigPanel",
                                              "macroEditorPanel",   "rgbSettingsPanel",
                                              "systemRgbPanel",     "deviceSettingsPanel"};
    int instancesOf(const char* panelName) const {
        return static_cast<int>(
            view_->findChildren<QWidget*>(QString::fromLatin1(panelName)).size());
    }
};

TEST_F(LazyPanelsTest, EachTabBuildsItsPanelOnceWhenFirstShownAndKeepsIt) {
    start();
    emulated_->attachMultiButton();
    emulated_->scan();
    ASSERT_TRUE(view_->showsTabbedLayout());
    // A device answered: the no-device screen is never built.
    EXPECT_EQ(view_->noDeviceView(), nullptr);
    // Only the tab the window opened on has a panel.
    for (int index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(view_->tabbedBody()->panel(index) != nullptr, index == 0);
        EXPECT_EQ(instancesOf(kPanels[index]), index == 0 ? 1 : 0);
    }

    // Shown in an order that returns to each tab, across a button switch
    // and two language switches: built on the first show, never again.
    std::array<QWidget*, 6> first{};
    for (int index : {3, 0, 3, 5, 1, 2, 4, 1, 5, 2, 0, 4}) {
        SCOPED_TRACE(index);
        click(std::array{"tabQuickSettings", "tabKeyConfig", "tabMacroEditor", "tabRgbSettings",
                         "tabSystemRgb", "tabDevice"}[static_cast<std::size_t>(index)]);
        settle();
        QWidget* page = view_->tabbedBody()->panel(index);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isVisible());
        QWidget*& seen = first[static_cast<std::size_t>(index)];
        if (!seen)
            seen = page;
        EXPECT_EQ(page, seen);
        EXPECT_EQ(instancesOf(kPanels[index]), 1);
        if (index == 5) {
            click("keyChip_1");
            click("languageButton");
            settle();
        }
    }
}

} // namespace
} // namespace pttkeys::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/tab.h"

#include <array>
#include <cstddef>

class QString;
class QWidget;

namespace pttkeys {

class HomeController;
class ScreenCapture;

// How a row builds its panel: from the controller alone, or from the
// controller and the platform services made in src/app (the screen capture).
// Null for a tab whose panel is not part of this build yet.
class PanelFactory {
public:
    using FromController = QWidget* (*)(HomeController&);
    using WithServices = QWidget* (*)(HomeController&, ScreenCapture&);

    constexpr PanelFactory() = default;
    constexpr PanelFactory(std::nullptr_t) {}
    constexpr PanelFactory(FromController build) : fromController_(build) {}
    constexpr PanelFactory(WithServices build) : withServices_(build) {}

    explicit operator bool() const { return fromController_ || withServices_; }
    QWidget* operator()(HomeController& controller, ScreenCapture& capture) const {
        return withServices_ ? withServices_(controller, capture) : fromController_(controller);
    }

private:
    FromController fromController_ = nullptr;
    WithServices withServices_ = nullptr;
};

// One tab of the multi-button layout: the controller's row (controller/
// tab_table.h: label, icon, name and the feature it shows) with its panel.
struct TabEntry {
    Tab tab;
    const char* labelKey;   // translation key of the tab's label
    const char* icon;       // icon name of the tab and of its placeholder
    const char* objectName; // the tab button's stable name
    // Builds the tab's panel from the controller's feature; null for a tab
    // whose panel is not part of this build yet (a placeholder stands in).
    PanelFactory panel;
    // The panel's looks, or null. Set on the tab's page before the panel is
    // built, not on the panel: Qt re-polishes every widget under a widget
    // with a sheet of its own each time that widget moves to a new parent,
    // as a panel does while it is built and put in its page.
    using StyleSheet = QString (*)();
    StyleSheet styleSheet = nullptr;
};

// The tabs, in the order they stand; row i is tab i.
const std::array<TabEntry, kTabCount>& tabTable();

// The panel of a row: its own, or a placeholder with its icon and label.
QWidget* createTabPanel(const TabEntry& entry, HomeController& controller, ScreenCapture& capture);

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/tab.h"

#include <array>

namespace pttkeys {

class Feature;
class HomeController;

// One tab of the multi-button layout as the controller knows it: its label,
// icon and stable name, and the feature whose state its panel shows (whose
// reads run when it is chosen and whose edits it saves). The window adds a
// panel to each row; a new tab is one feature, one panel and one row.
struct TabRow {
    Tab tab;
    const char* labelKey;   // translation key of the tab's label
    const char* icon;       // icon name of the tab and of its placeholder
    const char* objectName; // the tab button's stable name
    Feature* (*feature)(HomeController&);
};

// The tabs, in the order they stand; row i is tab i.
const std::array<TabRow, kTabCount>& tabRows();

// The feature a tab shows; null for an index that names no tab.
Feature* featureOfTab(HomeController& controller, int tab);

} // namespace pttkeys

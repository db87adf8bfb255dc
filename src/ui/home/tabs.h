#pragma once

#include "controller/tab.h"

#include <array>

class QWidget;

namespace pttkeys {

class HomeController;

// One tab of the multi-button layout. Adding a panel is one feature (owned
// by HomeController, which also says which tab shows it), one panel, and
// one row here.
struct TabEntry {
    Tab tab;
    const char* labelKey;   // translation key of the tab's label
    const char* icon;       // icon name of the tab and of its placeholder
    const char* objectName; // the tab button's stable name
    // Builds the tab's panel from the controller's feature; null for a tab
    // whose panel is not part of this build yet (a placeholder stands in).
    QWidget* (*panel)(HomeController& controller);
};

// The tabs, in the order they stand; row i is tab i.
const std::array<TabEntry, kTabCount>& tabTable();

// The panel of a row: its own, or a placeholder with its icon and label.
QWidget* createTabPanel(const TabEntry& entry, HomeController& controller);

} // namespace pttkeys

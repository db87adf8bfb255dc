// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/tab_table.h"

#include "controller/features/device_settings.h"
#include "controller/features/key_lighting.h"
#include "controller/features/key_mode_config.h"
#include "controller/features/macro_config.h"
#include "controller/features/quick_presets.h"
#include "controller/features/system_rgb.h"
#include "controller/home_controller.h"

namespace pttkeys {

namespace {
// Ties each tab to the feature behind it through a constant table of plain function pointers. A
// tab index selects a row, and the row's function asks the controller for its feature and returns
// the address as a Feature pointer. That conversion to the base class needs the feature headers
// included above.
Feature* quickPresets(HomeController& c) {
    return &c.quickPresets();
}
Feature* keyModeConfig(HomeController& c) {
    return &c.keyModeConfig();
}
Feature* macroConfig(HomeController& c) {
    return &c.macroConfig();
}
Feature* keyLighting(HomeController& c) {
    return &c.keyLighting();
}
Feature* systemRgb(HomeController& c) {
    return &c.systemRgb();
}
Feature* deviceSettings(HomeController& c) {
    return &c.deviceSettings();
}
} // namespace

const std::array<TabRow, kTabCount>& tabRows() {
    // Rows must follow the order of Tab, because featureOfTab indexes by position. If kTabCount
    // grows without a new row, the last row is zero-filled and its function pointer is null.
    static constexpr std::array<TabRow, kTabCount> rows{{
        {Tab::quickSettings, "Quick Settings", "flash", "tabQuickSettings", quickPresets},
        {Tab::keyConfig, "Key Config", "tune", "tabKeyConfig", keyModeConfig},
        {Tab::macroEditor, "Macro Editor", "script", "tabMacroEditor", macroConfig},
        {Tab::rgbSettings, "RGB Settings", "lightbulb", "tabRgbSettings", keyLighting},
        {Tab::systemRgb, "System RGB", "palette", "tabSystemRgb", systemRgb},
        {Tab::device, "Device", "settings", "tabDevice", deviceSettings},
    }};
    return rows;
}

Feature* featureOfTab(HomeController& controller, int tab) {
    // The check comes before the cast, since -1 as std::size_t would index far past the end.
    if (tab < 0 || tab >= kTabCount)
        return nullptr;
    return tabRows()[static_cast<std::size_t>(tab)].feature(controller);
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/home/tabs.h"

#include "controller/home_controller.h"
#include "controller/tab_table.h"
#include "ui/home/placeholder_panel.h"
#include "ui/panels/device_settings/device_settings_panel.h"
#include "ui/panels/device_settings/device_settings_style.h"
#include "ui/panels/key_mode/key_mode_config_panel.h"
#include "ui/panels/key_mode/key_mode_style.h"
#include "ui/panels/macro/macro_editor_panel.h"
#include "ui/panels/macro/macro_editor_style.h"
#include "ui/panels/quick_settings/quick_settings_panel.h"
#include "ui/panels/quick_settings/quick_settings_style.h"
#include "ui/panels/rgb/lighting_view_style.h"
#include "ui/panels/rgb/rgb_settings_panel.h"
#include "ui/panels/system_rgb/system_rgb_panel.h"

#include <QString>

namespace pttkeys {

namespace {
// These builders pass no parent, so whoever receives the widget must put it in a page or delete
// it. Each signature must match one of PanelFactory's two pointer types.
QWidget* quickSettingsPanel(HomeController& c) {
    return new QuickSettingsPanel(c);
}
QWidget* keyModePanel(HomeController& c) {
    return new KeyModeConfigPanel(c);
}
QWidget* rgbSettingsPanel(HomeController& c) {
    return new RgbSettingsPanel(c);
}
QWidget* systemRgbPanel(HomeController& c) {
    return new SystemRgbPanel(c);
}
QWidget* deviceSettingsPanel(HomeController& c) {
    return new DeviceSettingsPanel(c.deviceSettings());
}
// The second parameter makes this a PanelFactory::WithServices, which is how the screen capture
// gets here.
QWidget* macroEditorPanel(HomeController& c, ScreenCapture& capture) {
    return new MacroEditorPanel(c, capture);
}

// The returned function becomes a PanelFactory, its parameter list choosing the constructor. There
// is no default case, so a compiler with switch warnings on can point out a new Tab that has no
// panel.
PanelFactory panelOf(Tab tab) {
    switch (tab) {
    case Tab::quickSettings:
        return quickSettingsPanel;
    case Tab::keyConfig:
        return keyModePanel;
    case Tab::macroEditor:
        return macroEditorPanel;
    case Tab::rgbSettings:
        return rgbSettingsPanel;
    case Tab::systemRgb:
        return systemRgbPanel;
    case Tab::device:
        return deviceSettingsPanel;
    }
    // Gives an empty factory, for which createTabPanel builds the placeholder.
    return nullptr;
}

// The panel's looks, set on its page (see TabEntry::styleSheet).
TabEntry::StyleSheet styleSheetOf(Tab tab) {
    switch (tab) {
    case Tab::quickSettings:
        return quickSettingsStyleSheet;
    case Tab::keyConfig:
        return keyModeStyleSheet;
    case Tab::macroEditor:
        return macroEditorStyleSheet;
    case Tab::rgbSettings:
    case Tab::systemRgb:
        return lightingViewStyle;
    case Tab::device:
        return deviceSettingsStyleSheet;
    }
    return nullptr;
}
} // namespace

// Built once, on the first call, and kept until the program ends, so callers may hold on to the
// reference. Entry i comes from the controller's row i, which keeps both tables in one order.
const std::array<TabEntry, kTabCount>& tabTable() {
    // The controller's rows (label, icon, name, feature) with each one's panel.
    static const std::array<TabEntry, kTabCount> table = [] {
        std::array<TabEntry, kTabCount> entries{};
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const TabRow& row = tabRows()[i];
            // The values follow TabEntry's member order. The label key, icon and object name are
            // all plain character pointers there, so swapping two of them would still compile.
            entries[i] = {row.tab,        row.labelKey,     row.icon,
                          row.objectName, panelOf(row.tab), styleSheetOf(row.tab)};
        }
        return entries;
    }();
    return table;
}

QWidget* createTabPanel(const TabEntry& entry, HomeController& controller, ScreenCapture& capture) {
    // An empty factory must not be called: with both pointers null, its call would go through a
    // null fromController_.
    if (entry.panel)
        return entry.panel(controller, capture);
    return new PlaceholderPanel(QString::fromLatin1(entry.icon), entry.labelKey);
}

} // namespace pttkeys

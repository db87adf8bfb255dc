// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/home/tabs.h"

#include "controller/home_controller.h"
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
QWidget* macroEditorPanel(HomeController& c, ScreenCapture& capture) {
    return new MacroEditorPanel(c, capture);
}
} // namespace

const std::array<TabEntry, kTabCount>& tabTable() {
    static const std::array<TabEntry, kTabCount> table{{
        {Tab::quickSettings, "Quick Settings", "flash", "tabQuickSettings", quickSettingsPanel,
         quickSettingsStyleSheet},
        {Tab::keyConfig, "Key Config", "tune", "tabKeyConfig", keyModePanel, keyModeStyleSheet},
        {Tab::macroEditor, "Macro Editor", "script", "tabMacroEditor", macroEditorPanel,
         macroEditorStyleSheet},
        {Tab::rgbSettings, "RGB Settings", "lightbulb", "tabRgbSettings", rgbSettingsPanel,
         lightingViewStyle},
        {Tab::systemRgb, "System RGB", "palette", "tabSystemRgb", systemRgbPanel,
         lightingViewStyle},
        {Tab::device, "Device", "settings", "tabDevice", deviceSettingsPanel,
         deviceSettingsStyleSheet},
    }};
    return table;
}

QWidget* createTabPanel(const TabEntry& entry, HomeController& controller, ScreenCapture& capture) {
    if (entry.panel)
        return entry.panel(controller, capture);
    return new PlaceholderPanel(QString::fromLatin1(entry.icon), entry.labelKey);
}

} // namespace pttkeys

#include "ui/home/panel_registry.h"

#include "ui/home/connection_badge.h"
#include "ui/home/placeholder_panel.h"
#include "ui/home/tab_row.h"
#include "ui/legacy/legacy_key_screen.h"
#include "ui/panels/device_settings/device_settings_panel.h"
#include "ui/panels/key_mode/key_mode_config_panel.h"

#include <QHBoxLayout>
#include <QString>
#include <QVBoxLayout>

namespace pttkeys {

QWidget* createTabPanel(int index, HomeController& controller) {
    // Register a finished panel here, e.g.
    //   case 1: return new KeyModeConfigPanel(controller);
    static const char* const icons[TabRow::kTabCount] = {"flash",     "tune",    "script",
                                                         "lightbulb", "palette", "settings"};
    switch (index) {
    case 1:
        return new KeyModeConfigPanel(controller);
    case 5:
        return new DeviceSettingsPanel(controller);
    default:
        static_cast<void>(controller);
        return new PlaceholderPanel(QString::fromLatin1(icons[index]), TabRow::labelKeys()[index]);
    }
}

QWidget* createLegacyBody(HomeController& controller) {
    return new LegacyKeyScreen(controller);
}

} // namespace pttkeys

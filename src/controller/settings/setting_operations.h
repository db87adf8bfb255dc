// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/settings/setting.h"
#include "controller/settings/setting_value.h"

#include <QCoroTask>
#include <map>
#include <optional>

namespace pttkeys {

class DeviceSettings;
class HomeController;
class KeyLighting;
class KeyModeConfig;
class MacroConfig;
class SystemRgb;

// The features the setting rows read and write through, and the macro lists
// last copied from the device (the copy is no feature state of its own).
struct SettingFeatures {
    explicit SettingFeatures(HomeController& home);

    KeyModeConfig& modes;
    MacroConfig& macros;
    KeyLighting& lighting;
    DeviceSettings& device;
    SystemRgb& status;

    // Which device this is, for the values this tool kept for it.
    QCoro::Task<void> learnDevice();

    // A button's two lists slot for slot: steps behind an empty slot stay.
    QCoro::Task<bool> readMacroCopy(int button);
    std::optional<MacroLists> macroCopy(int button) const;
    // Written past the macro feature, which then forgets what it read of
    // the button.
    QCoro::Task<bool> writeMacroCopy(int button, MacroLists lists);

private:
    HomeController& home_;
    std::map<int, MacroLists> copies_;
};

// Reads a setting of `button` (ignored for a device setting) from the
// device: nothing when it did not answer. A setting the device cannot report
// gives what this tool last wrote, or an unknown value.
QCoro::Task<std::optional<SettingValue>> readSetting(const Setting& setting,
                                                     SettingFeatures& features, int button);
// What the features hold of it now, as the device reported or was sent.
SettingValue heldSetting(const Setting& setting, SettingFeatures& features, int button);
// Writes a value of the setting's type: true when it went out.
QCoro::Task<bool> writeSetting(const Setting& setting, SettingFeatures& features, int button,
                               SettingValue value);

} // namespace pttkeys

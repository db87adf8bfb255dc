// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/settings/setting_value.h"

#include <functional>
#include <vector>

namespace pttkeys {

// What a save wrote of one setting (named as on the command line: "mode",
// "rgb-color", "macro"), for the read-back after its store.
struct WrittenSetting {
    const char* setting;
    int button;
    SettingValue value;
};

// The frames of a save went out: what they wrote, and how the feature marks
// its edits as saved once the store to flash went out and the device
// reported what was written.
struct WrittenEdits {
    std::vector<WrittenSetting> settings;
    std::function<void()> markSaved;
};

} // namespace pttkeys

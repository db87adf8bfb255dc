// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/profile/profile.h"
#include "controller/settings/setting.h"
#include "controller/settings/setting_value.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace pttkeys {

// Whether a profile was made for a device of this shape: the same number of
// buttons and of macro slots. Anything else would leave buttons or steps
// unwritten, or address ones the device does not have.
std::optional<ProfileError> checkFitsDevice(const Profile& profile, int buttonCount, int macroLen);

// One field that differs between what was written and what the device
// reported.
struct SettingDifference {
    const Setting* setting = nullptr;
    int button = 0;
    // Its place in a profile: "buttons[1].lighting.speed", and for a macro
    // step "buttons[1].pressMacro[2]".
    QString path;
    // The macro step that differs, in its list; -1 for any other setting.
    bool releaseList = false;
    int step = -1;
    // Both values as text: "300", "#112233", "report 1, 0 ms, [0,0,4]", or
    // "no step" for a step one side does not have.
    QString written;
    QString read;
};

// How one setting of `button` (ignored for a device setting) differs
// between what was written and what was read back: nothing when they agree.
// Macro lists are compared step by step by what the device plays. Every
// read-back of this tool, the command line's and the window's, compares
// with this.
std::vector<SettingDifference> settingDifferences(const Setting& setting,
                                                  const SettingValue& written,
                                                  const SettingValue& read, int button);

// Every field the device can report that differs between what was written
// and what was read back, one line each: "buttons[1].lighting.speed: wrote
// 300, read 500". The loop values and status colours cannot be read, so
// they are not compared.
QStringList profileDifferences(const Profile& written, const Profile& read);

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/profile/profile.h"
#include "controller/settings/setting.h"
#include "controller/settings/setting_value.h"

namespace pttkeys {

// The member of a profile that holds a setting: of button `button` for a
// button setting, of the device for a device one. Nothing for an optional
// member that is empty.
SettingValue profileValue(const Setting& setting, const Profile& profile, int button);
// Stores a value of the setting's type there; nothing empties an optional
// member.
void setProfileValue(const Setting& setting, Profile& profile, int button,
                     const SettingValue& value);

} // namespace pttkeys

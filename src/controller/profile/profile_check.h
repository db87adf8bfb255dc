// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/profile/profile.h"

#include <QStringList>
#include <optional>

namespace pttkeys {

// Whether a profile was made for a device of this shape: the same number of
// buttons and of macro slots. Anything else would leave buttons or steps
// unwritten, or address ones the device does not have.
std::optional<ProfileError> checkFitsDevice(const Profile& profile, int buttonCount, int macroLen);

// Every field the device can report that differs between what was written
// and what was read back, one line each: "buttons[1].lighting.speed: wrote
// 300, read 500". The loop values and status colours cannot be read, so
// they are not compared.
QStringList profileDifferences(const Profile& written, const Profile& read);

} // namespace pttkeys

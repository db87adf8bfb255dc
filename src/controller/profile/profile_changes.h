// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/profile/profile.h"

#include <QString>
#include <vector>

namespace pttkeys {

// One setting a profile would change on the device, for the person to read
// before it is written: "Key 2, Work Mode: Mode 1: … → Mode 3: …".
struct ProfileChange {
    int button = -1; // -1 for a device-wide setting
    QString setting; // in the window's language
    QString before;
    QString after;
};

// What writing `incoming` over `device` (a dump of it) changes, button by
// button and then the device-wide settings, in the window's language.
// Values the profile leaves out (loop values, status colours it does not
// give) are not written and so not listed.
std::vector<ProfileChange> profileChanges(const Profile& device, const Profile& incoming);

} // namespace pttkeys

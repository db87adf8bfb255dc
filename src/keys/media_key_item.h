// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pttkeys {

// One entry of the media key picker: the low byte of the key's 16-bit
// consumer-page usage, and the name of its icon in the Material Design Icons
// set ("volume-off", "skip-next", ...), which the screens draw.
struct MediaKeyItem {
    int code;
    const char* icon;
};

} // namespace pttkeys

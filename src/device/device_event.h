// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pttkeys {

enum class EventType { add, remove };

// A hot-plug notification; the value only tells unrelated events apart.
struct DeviceEvent {
    EventType kind;
    int value;

    bool operator==(const DeviceEvent&) const = default;
};

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pttkeys {

// The USB vendor id in the name Windows gives a device interface in its
// arrival and removal notices, for example
//   \\?\HID#VID_7273&PID_8378&MI_00#7&2a1b&0&0000#{4d1e55b2-...}       (USB)
//   \\?\HID#{00001124-...}_VID&00027273_PID&8378#8&3c4d&0&0000#{...}   (Bluetooth)
//   \\?\HID#{00001812-...}_Dev_VID&027273_PID&8378_REV&0001#...        (Bluetooth LE)
// The Bluetooth forms put the source of the id (USB or Bluetooth) before it.
// Nothing when the name carries no vendor id.
std::optional<std::uint16_t> vendorIdFromInterfaceName(std::wstring_view name);

} // namespace pttkeys

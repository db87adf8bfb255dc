// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The USB ids the device answers to. Detection enumerates exactly these, and
// the build turns this file into the udev rule that lets the logged-in user
// open the device, so the two cannot drift: keep each id a plain hexadecimal
// literal on its own line.
namespace pttkeys::protocol {

inline constexpr std::uint16_t kVendorId = 0x7273;
// Detection looks for this product id first ...
inline constexpr std::uint16_t kProductId = 0x8378;
// ... and for this one only when no interface with the first is attached.
inline constexpr std::uint16_t kFallbackProductId = 0x8377;

} // namespace pttkeys::protocol

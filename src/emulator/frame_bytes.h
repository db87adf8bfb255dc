// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "emulator/device_firmware.h"

// Multi-byte values inside a received frame, as the firmware reads them.
namespace pttkeys::emulator {

inline std::uint32_t be32(const Bytes& frame, std::size_t at) {
    return (std::uint32_t{frame[at]} << 24) | (std::uint32_t{frame[at + 1]} << 16) |
           (std::uint32_t{frame[at + 2]} << 8) | std::uint32_t{frame[at + 3]};
}

inline std::uint16_t be16(const Bytes& frame, std::size_t at) {
    return static_cast<std::uint16_t>((frame[at] << 8) | frame[at + 1]);
}

} // namespace pttkeys::emulator

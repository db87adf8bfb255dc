// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/frame.h"

#include <optional>

namespace pttkeys::protocol {

// Work mode and loop settings of one button. The button index goes out as it
// is (counted from 0); loop values travel as 32-bit big-endian numbers.
inline constexpr std::uint32_t kMaxLoopValue = 0xFFFFFFFFu;

Request readKeyModeRequest(std::uint8_t button);
// The mode byte as the device sent it (0..255, not clamped); more than 6
// bytes must have arrived.
std::optional<std::uint8_t> parseKeyModeReply(ByteView reply);

Request writeKeyModeRequest(std::uint8_t button, std::uint8_t mode);
// The same write in a 64-byte frame, as the presets send it (twice).
Request writeKeyModeForRequest(std::uint8_t button, std::uint8_t mode);
Request writeMacroLoopIntervalRequest(std::uint8_t button, std::uint32_t intervalMs);
Request writeMacroLoopCountRequest(std::uint8_t button, std::uint32_t count);

} // namespace pttkeys::protocol

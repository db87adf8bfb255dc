// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/frame.h"

#include <optional>

namespace pttkeys::protocol {

// The only model byte that marks a multi-button (product type 6) device.
inline constexpr std::uint8_t kModelMultiButton = 0x20;

struct KeyCountReply {
    std::uint8_t model;
    std::uint8_t keyCount;
};

Request readKeyCountRequest();
// Needs both data bytes, so more than 7 bytes must have arrived.
std::optional<KeyCountReply> parseKeyCountReply(ByteView reply);

Request readMacroLenRequest();
// Macro slots per list; more than 6 bytes must have arrived.
std::optional<std::uint8_t> parseMacroLenReply(ByteView reply);

} // namespace pttkeys::protocol

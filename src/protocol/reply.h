// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/bytes.h"

// Accessors for a response frame: byte 0 is the input report id, bytes 1 and
// 2 are not examined, then direction, command, status and the data bytes.
// Each accessor copes with short replies so a reader never indexes past what
// arrived.
namespace pttkeys::protocol::reply {

std::uint8_t _dir(ByteView reply);                  // byte 3, or 0
std::uint8_t _cmd(ByteView reply);                  // byte 4, or 0
std::uint8_t _st(ByteView reply);                   // byte 5, or 1 (failure)
std::uint8_t _d(ByteView reply, std::size_t index); // byte 6 + index, or 0

// True only for a reply of at least 6 bytes with the expected direction and
// command and status 0.
bool _ok(ByteView reply, std::uint8_t direction, std::uint8_t command);

} // namespace pttkeys::protocol::reply

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/bytes.h"

#include <cstdint>
#include <string>
#include <vector>

// Plain-text readings of frames for the protocol trace: which command a frame
// carries, for which button, with which values. Read from the raw bytes, so
// a malformed frame still gets a line.
namespace pttkeys::protocol {

struct CommandName {
    std::uint8_t direction;
    std::uint8_t code;
    const char* name; // "key mode write"
};

// Every command of the command index with its name, in index order.
const std::vector<CommandName>& commandNames();

// The name of a command ("key mode read"); empty when the index has none.
std::string commandName(std::uint8_t direction, std::uint8_t code);

// A written frame, from its first byte (0x72): "0x10 key mode write, button 0,
// mode 2". Frames too short for a header read as "short frame".
std::string describeRequest(ByteView frame);

// A reply as read (report id first), named after the request it answers:
// "0x10 key mode read reply, status 0, d0 2".
std::string describeReply(std::uint8_t requestDirection, std::uint8_t requestCode, ByteView reply);

} // namespace pttkeys::protocol

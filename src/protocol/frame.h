// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/bytes.h"

#include <chrono>
#include <initializer_list>

namespace pttkeys::protocol {

// Every command frame starts with these two bytes, then the direction and the
// command code; the payload follows from byte 4.
inline constexpr std::uint8_t kMagic0 = 0x72;
inline constexpr std::uint8_t kMagic1 = 0x73;
inline constexpr std::uint8_t kDirWrite = 0xAA; // write or command
inline constexpr std::uint8_t kDirRead = 0xBB;  // read; also the direction of most replies
inline constexpr std::size_t kPayloadOffset = 4;
inline constexpr std::size_t kFullFrame = 64;
inline constexpr std::size_t kReplySize = 64;
// Output reports carry this report id in front of the frame.
inline constexpr std::uint8_t kOutputReportId = 4;

// The static description of one command: how its frame is built and sent and
// whether (and how long) a reply is awaited.
struct Command {
    std::uint8_t direction;
    std::uint8_t code;
    std::size_t length;                     // frame length as built, 4..64
    int sendCount;                          // the frame is written once or twice in a row
    std::chrono::milliseconds replyTimeout; // zero: no reply is read
};

// A frame ready to go out, with how it is sent.
struct Request {
    Bytes frame;
    int sendCount = 1;
    std::chrono::milliseconds replyTimeout{0};

    bool expectsReply() const { return replyTimeout.count() > 0; }
};

// Builds a zeroed frame of the command's length with the header and the
// payload placed from byte 4. A payload that does not fit is a programming
// error in the calling codec and throws std::length_error.
Request makeRequest(const Command& command, ByteView payload = {});
Request makeRequest(const Command& command, std::initializer_list<std::uint8_t> payload);

// The output report as written to the HID layer: report id 4, then the frame.
Bytes toOutputReport(ByteView frame);

} // namespace pttkeys::protocol

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/frame.h"

#include <cstddef>
#include <cstdint>

// Independent re-statements of the frame layouts, so the fuzz targets check
// the codecs against the layout rather than against themselves.
namespace pttkeys::fuzz {

using protocol::ByteView;

// Byte `index` of the input, or 0 past its end: how targets take the
// parameters of the frames they build.
inline std::uint8_t byteAt(ByteView bytes, std::size_t index) {
    return index < bytes.size() ? bytes[index] : 0;
}

// Direction, command and status 0 in bytes 3, 4 and 5 of a reply.
inline bool goodReply(ByteView reply, std::uint8_t direction, std::uint8_t command) {
    return reply.size() >= 6 && reply[3] == direction && reply[4] == command && reply[5] == 0;
}

// 0x72 0x73, direction and command, built to `length` bytes.
inline bool hasHeader(const protocol::Request& request, std::uint8_t direction,
                      std::uint8_t command, std::size_t length) {
    const protocol::Bytes& f = request.frame;
    return f.size() == length && f[0] == protocol::kMagic0 && f[1] == protocol::kMagic1 &&
           f[2] == direction && f[3] == command;
}

// A good 64-byte reply from the device to a read of `command` whose data
// bytes (from byte 6) are `data`: how a target feeds a frame it built back
// through the matching reply decoder.
inline protocol::Bytes replyWithData(std::uint8_t command, ByteView data) {
    protocol::Bytes reply{protocol::kOutputReportId, 0, 0, protocol::kDirRead, command, 0};
    reply.insert(reply.end(), data.begin(), data.end());
    reply.resize(protocol::kReplySize, 0);
    return reply;
}

inline bool allZeroFrom(ByteView bytes, std::size_t from) {
    for (std::size_t i = from; i < bytes.size(); ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

} // namespace pttkeys::fuzz

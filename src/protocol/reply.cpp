// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/reply.h"

namespace pttkeys::protocol::reply {

namespace {
std::uint8_t byteOr(ByteView reply, std::size_t index, std::uint8_t fallback) {
    return index < reply.size() ? reply[index] : fallback;
}
} // namespace

std::uint8_t _dir(ByteView reply) {
    return byteOr(reply, 3, 0);
}
std::uint8_t _cmd(ByteView reply) {
    return byteOr(reply, 4, 0);
}
std::uint8_t _st(ByteView reply) {
    return byteOr(reply, 5, 1);
}
std::uint8_t _d(ByteView reply, std::size_t index) {
    // Compared against what is left after the header rather than as 6 +
    // index, which wraps around for an index near the top of size_t.
    constexpr std::size_t kDataOffset = 6;
    if (reply.size() <= kDataOffset || index >= reply.size() - kDataOffset)
        return 0;
    return reply[kDataOffset + index];
}

bool _ok(ByteView reply, std::uint8_t direction, std::uint8_t command) {
    return reply.size() >= 6 && _dir(reply) == direction && _cmd(reply) == command &&
           _st(reply) == 0;
}

} // namespace pttkeys::protocol::reply

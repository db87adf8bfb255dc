// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/identification.h"

#include "protocol/commands.h"
#include "protocol/reply.h"

namespace pttkeys::protocol {

using namespace reply;

Request readKeyCountRequest() {
    return makeRequest(commands::readKeyCount);
}

std::optional<KeyCountReply> parseKeyCountReply(ByteView reply) {
    // Data byte 0 is reply byte 6 and data byte 1 is byte 7, so a 7-byte reply gives nullopt
    // instead of a model without its key count.
    if (!_ok(reply, kDirRead, commands::readKeyCount.code) || reply.size() <= 7)
        return std::nullopt;
    return KeyCountReply{_d(reply, 0), _d(reply, 1)};
}

Request readMacroLenRequest() {
    return makeRequest(commands::readMacroLen);
}

std::optional<std::uint8_t> parseMacroLenReply(ByteView reply) {
    // A single data byte is read, so 7 bytes are enough here.
    if (!_ok(reply, kDirRead, commands::readMacroLen.code) || reply.size() <= 6)
        return std::nullopt;
    return _d(reply, 0);
}

} // namespace pttkeys::protocol

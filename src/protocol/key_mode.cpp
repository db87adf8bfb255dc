// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/key_mode.h"

#include "protocol/commands.h"
#include "protocol/reply.h"

namespace pttkeys::protocol {

using namespace reply;

namespace {
// Builds the five-byte payload shared by both loop settings. Each cast keeps the low 8 bits of the
// shifted value, so 1000 goes out as 00 00 03 E8 whatever the byte order of the host.
Request buttonAndU32(const Command& command, std::uint8_t button, std::uint32_t value) {
    return makeRequest(command,
                       {button, static_cast<std::uint8_t>(value >> 24),
                        static_cast<std::uint8_t>(value >> 16),
                        static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
}
} // namespace

Request readKeyModeRequest(std::uint8_t button) {
    return makeRequest(commands::readKeyMode, {button});
}

std::optional<std::uint8_t> parseKeyModeReply(ByteView reply) {
    // The mode is reply byte 6, so at least 7 bytes are needed before it can be read.
    if (!_ok(reply, kDirRead, commands::readKeyMode.code) || reply.size() <= 6)
        return std::nullopt;
    return _d(reply, 0);
}

Request writeKeyModeRequest(std::uint8_t button, std::uint8_t mode) {
    return makeRequest(commands::writeKeyMode, {button, mode});
}

Request writeKeyModeForRequest(std::uint8_t button, std::uint8_t mode) {
    // The payload equals that of writeKeyModeRequest; the different frame length comes from the
    // command entry alone.
    return makeRequest(commands::writeKeyModeFor, {button, mode});
}

Request writeMacroLoopIntervalRequest(std::uint8_t button, std::uint32_t intervalMs) {
    // The full 32-bit range goes out, 0 included; no limit is applied here.
    return buttonAndU32(commands::writeMacroLoopInterval, button, intervalMs);
}

Request writeMacroLoopCountRequest(std::uint8_t button, std::uint32_t count) {
    return buttonAndU32(commands::writeMacroLoopCount, button, count);
}

} // namespace pttkeys::protocol

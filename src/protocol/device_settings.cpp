// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/device_settings.h"

#include "protocol/commands.h"
#include "protocol/reply.h"

#include <algorithm>
#include <cstdio>

namespace pttkeys::protocol {

using namespace reply;

namespace {
// The device keeps its name in ASCII, one byte per character: a byte above
// 127 is no character to it (and no valid text in the name it advertises).
constexpr unsigned kHighestNameByte = 127;

// The length test is what lets the parsers index the data bytes. Data byte 0 sits at offset 6, so
// one data byte needs a reply of 7 bytes and two need 8.
bool isGoodRead(ByteView reply, const Command& command, std::size_t minimumLength) {
    return _ok(reply, kDirRead, command.code) && reply.size() >= minimumLength;
}
} // namespace

// Clamps while the value is still wide, so the later cast to one byte cannot wrap: 300 becomes 10,
// not 44.
int clampBlePower(long long level) {
    return static_cast<int>(std::clamp<long long>(level, kMinBlePower, kMaxBlePower));
}

// The clamp comes before the narrowing cast: 70000 becomes 65535, where the cast alone would give
// 4464.
std::uint16_t clampAutoShutdown(long long seconds) {
    return static_cast<std::uint16_t>(std::clamp<long long>(seconds, 0, kMaxAutoShutdownSeconds));
}

std::string formatBtAddress(const std::array<std::uint8_t, 6>& address) {
    std::string text;
    // Room for two digits and the terminating 0.
    char pair[3];
    for (std::size_t i = 0; i < address.size(); ++i) {
        std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned>(address[i]));
        if (i != 0)
            text += ':';
        text += pair;
    }
    return text;
}

std::string bleNameBytes(std::u16string_view name) {
    std::string bytes;
    for (char16_t unit : name) {
        // The limit counts stored bytes, not units read, so characters that are left out use up no
        // room.
        if (bytes.size() == kMaxBleNameLength)
            break;
        // Both halves of a surrogate pair are above 127, so a character outside the basic plane
        // drops out whole. A 0 would end the name early when it is read back.
        if (unit == 0 || unit > kHighestNameByte)
            continue;
        bytes += static_cast<char>(unit);
    }
    return bytes;
}

Request readBtAddressRequest() {
    return makeRequest(commands::readBtAddress);
}

std::optional<std::string> parseBtAddressReply(ByteView reply) {
    if (!isGoodRead(reply, commands::readBtAddress, 12))
        return std::nullopt;
    std::array<std::uint8_t, 6> address{};
    for (std::size_t i = 0; i < address.size(); ++i)
        address[i] = _d(reply, i);
    return formatBtAddress(address);
}

Request readBlePowerRequest() {
    return makeRequest(commands::readBlePower);
}

std::optional<int> parseBlePowerReply(ByteView reply) {
    if (!isGoodRead(reply, commands::readBlePower, 7))
        return std::nullopt;
    // A level of 12 in the reply is reported as 10.
    return clampBlePower(_d(reply, 0));
}

Request writeBlePowerRequest(long long level) {
    return makeRequest(commands::writeBlePower, {static_cast<std::uint8_t>(clampBlePower(level))});
}

Request readBleNameRequest() {
    return makeRequest(commands::readBleName);
}

std::optional<std::string> parseBleNameReply(ByteView reply) {
    if (!isGoodRead(reply, commands::readBleName, 7))
        return std::nullopt;
    std::string name;
    // A reply whose first data byte is 0 gives an empty name, which is distinct from the nullopt
    // of a failed read.
    for (std::size_t i = 6; i < reply.size(); ++i) {
        if (reply[i] == 0 || reply[i] > kHighestNameByte)
            break;
        name += static_cast<char>(reply[i]);
    }
    return name;
}

bool isBleNameReplyCut(ByteView reply) {
    if (!isGoodRead(reply, commands::readBleName, 7))
        return false;
    // Must stop at the same bytes as parseBleNameReply. A 0 that comes first means the name was
    // complete, whatever follows it: 41 00 C3 is not cut, 41 C3 is.
    for (std::size_t i = 6; i < reply.size(); ++i) {
        if (reply[i] == 0)
            return false;
        if (reply[i] > kHighestNameByte)
            return true;
    }
    return false;
}

Request writeBleNameRequest(std::u16string_view name) {
    const std::string bytes = bleNameBytes(name);
    // At most 29 bytes, well within the 60 that a 64-byte frame leaves after its header, so
    // makeRequest does not throw here.
    Bytes payload(bytes.begin(), bytes.end());
    return makeRequest(commands::writeBleName, payload);
}

Request readAutoShutdownRequest() {
    return makeRequest(commands::readAutoShutdown);
}

std::optional<int> parseAutoShutdownReply(ByteView reply) {
    if (!isGoodRead(reply, commands::readAutoShutdown, 8))
        return std::nullopt;
    // High byte first: 0x01 0x2C gives 1 * 256 + 44 = 300.
    return _d(reply, 0) * 256 + _d(reply, 1);
}

Request writeAutoShutdownRequest(long long seconds) {
    const std::uint16_t value = clampAutoShutdown(seconds);
    // The reverse of parseAutoShutdownReply: 300 goes out as 0x01 0x2C. The two bytes exactly fill
    // the 6-byte frame after its header.
    return makeRequest(commands::writeAutoShutdown,
                       {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
}

Request saveSettingsRequest() {
    return makeRequest(commands::saveSettings);
}
Request restartDeviceRequest() {
    return makeRequest(commands::restartDevice);
}
Request shutdownDeviceRequest() {
    return makeRequest(commands::shutdownDevice);
}
Request factoryResetRequest() {
    return makeRequest(commands::factoryReset);
}

bool isFactoryResetConfirmed(ByteView reply) {
    // isGoodRead cannot serve here, since it tests for the read direction.
    return _ok(reply, kDirWrite, commands::factoryReset.code);
}

} // namespace pttkeys::protocol

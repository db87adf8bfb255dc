// SPDX-License-Identifier: GPL-3.0-or-later
// Device parameter replies (0x03 address, 0x1F power, 0x20 name, 0x1C
// auto-shutdown, 0xB1 reset) and the write frames built from values a user
// may type. Replies give a value only when good and long enough, values stay
// in their ranges, and every write frame reads back, through the matching
// reply decoder, as the clamped or filtered value it was built from.
#include "frame_checks.h"
#include "fuzz_check.h"
#include "protocol/device_settings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

using namespace pttkeys::protocol;
using namespace pttkeys::fuzz;

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1; // lower case or anything else is wrong here
}

void checkReplies(ByteView bytes) {
    const std::size_t size = bytes.size();

    const auto address = parseBtAddressReply(bytes);
    FUZZ_CHECK(address.has_value() == (goodReply(bytes, kDirRead, 0x03) && size >= 12));
    if (address) {
        FUZZ_CHECK(address->size() == 17);
        for (std::size_t i = 0; i < 6; ++i) {
            const int high = hexValue((*address)[i * 3]);
            const int low = hexValue((*address)[i * 3 + 1]);
            FUZZ_CHECK(high >= 0 && low >= 0 && high * 16 + low == bytes[6 + i]);
            if (i < 5)
                FUZZ_CHECK((*address)[i * 3 + 2] == ':');
        }
    }

    const auto power = parseBlePowerReply(bytes);
    FUZZ_CHECK(power.has_value() == (goodReply(bytes, kDirRead, 0x1F) && size >= 7));
    if (power)
        FUZZ_CHECK(*power == std::min<int>(bytes[6], kMaxBlePower));

    const auto name = parseBleNameReply(bytes);
    FUZZ_CHECK(name.has_value() == (goodReply(bytes, kDirRead, 0x20) && size >= 7));
    if (name) {
        // The name is the longest run of ASCII bytes (1..127) from byte 6.
        FUZZ_CHECK(name->size() <= size - 6);
        FUZZ_CHECK(std::memcmp(name->data(), bytes.data() + 6, name->size()) == 0);
        for (char c : *name)
            FUZZ_CHECK(c > 0);
        const std::size_t end = 6 + name->size();
        FUZZ_CHECK(end == size || bytes[end] == 0 || bytes[end] > 127);
    }

    const auto shutdown = parseAutoShutdownReply(bytes);
    FUZZ_CHECK(shutdown.has_value() == (goodReply(bytes, kDirRead, 0x1C) && size >= 8));
    if (shutdown)
        FUZZ_CHECK(*shutdown == bytes[6] * 256 + bytes[7]);

    FUZZ_CHECK(isFactoryResetConfirmed(bytes) == goodReply(bytes, kDirWrite, 0xB1));
}

long long signed64(ByteView bytes, std::size_t at) {
    std::uint64_t raw = 0;
    for (std::size_t i = 0; i < 8; ++i)
        raw = raw << 8 | byteAt(bytes, at + i);
    long long value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

void checkWrites(ByteView bytes) {
    const long long number = signed64(bytes, 0);

    const Request power = writeBlePowerRequest(number);
    FUZZ_CHECK(hasHeader(power, kDirWrite, 0x1F, 64) && allZeroFrom(power.frame, 5));
    const int level = static_cast<int>(std::clamp<long long>(number, kMinBlePower, kMaxBlePower));
    FUZZ_CHECK(power.frame[4] == level);
    const Bytes powerBack = replyWithData(0x1F, ByteView(power.frame).subspan(4, 1));
    FUZZ_CHECK(parseBlePowerReply(powerBack) == level);

    const Request shutdown = writeAutoShutdownRequest(number);
    FUZZ_CHECK(hasHeader(shutdown, kDirWrite, 0x1C, 6));
    const int seconds = static_cast<int>(std::clamp<long long>(number, 0, 0xFFFF));
    const Bytes shutdownBack = replyWithData(0x1C, ByteView(shutdown.frame).subspan(4, 2));
    FUZZ_CHECK(parseAutoShutdownReply(shutdownBack) == seconds);

    // The name: the input read as UTF-16 code units, low byte first.
    std::u16string typed;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        typed.push_back(static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8));
    const std::string stored = bleNameBytes(typed);
    FUZZ_CHECK(stored.size() <= kMaxBleNameLength);
    std::size_t from = 0; // what is kept is the typed text in order, minus what is dropped
    for (char c : stored) {
        FUZZ_CHECK(c > 0); // ASCII: 1..127
        from = typed.find(static_cast<char16_t>(static_cast<unsigned char>(c)), from);
        FUZZ_CHECK(from != std::u16string::npos);
        ++from;
    }
    const Request nameWrite = writeBleNameRequest(typed);
    FUZZ_CHECK(hasHeader(nameWrite, kDirWrite, 0x20, 64));
    FUZZ_CHECK(allZeroFrom(nameWrite.frame, 4 + stored.size()));
    const Bytes nameBack = replyWithData(0x20, ByteView(nameWrite.frame).subspan(4));
    FUZZ_CHECK(parseBleNameReply(nameBack) == stored);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView bytes(data, size);
    checkReplies(bytes);
    checkWrites(bytes);
    return 0;
}

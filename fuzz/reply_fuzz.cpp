// SPDX-License-Identifier: GPL-3.0-or-later
// The reply accessors against any bytes a device may send: each takes its
// byte when it arrived and its fallback otherwise, for every index a caller
// could pass, huge ones included. Also the hex forms the log shows replies in.
#include "fuzz_check.h"
#include "protocol/bytes.h"
#include "protocol/reply.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

using namespace pttkeys::protocol;

namespace {

std::uint8_t byteOr(ByteView bytes, std::size_t index, std::uint8_t fallback) {
    return index < bytes.size() ? bytes[index] : fallback;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1; // the log writes lower case only
}

// "72 73 bb": every byte as two digits, single spaces between.
void checkHexDump(ByteView bytes) {
    const std::string text = hexDump(bytes);
    FUZZ_CHECK(text.size() == (bytes.empty() ? 0 : bytes.size() * 3 - 1));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = hexValue(text[i * 3]);
        const int low = hexValue(text[i * 3 + 1]);
        FUZZ_CHECK(high >= 0 && low >= 0 && high * 16 + low == bytes[i]);
        if (i + 1 < bytes.size())
            FUZZ_CHECK(text[i * 3 + 2] == ' ');
    }
}

// "0", "bb": no leading zeros.
void checkHexNoPad(unsigned value) {
    const std::string text = hexNoPad(value);
    FUZZ_CHECK(!text.empty() && (text.size() == 1 || text[0] != '0'));
    unsigned long long back = 0;
    for (char c : text) {
        FUZZ_CHECK(hexValue(c) >= 0);
        back = back * 16 + static_cast<unsigned>(hexValue(c));
    }
    FUZZ_CHECK(back == value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView bytes(data, size);

    FUZZ_CHECK(reply::_dir(bytes) == byteOr(bytes, 3, 0));
    FUZZ_CHECK(reply::_cmd(bytes) == byteOr(bytes, 4, 0));
    FUZZ_CHECK(reply::_st(bytes) == byteOr(bytes, 5, 1));

    for (std::size_t i = 0; i <= size; ++i)
        FUZZ_CHECK(reply::_d(bytes, i) == byteOr(bytes, 6 + i, 0));
    // An index so large that 6 + index wraps around lies past any reply.
    constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
    for (std::size_t i : {kMax, kMax - 5, kMax - 6, kMax / 2})
        FUZZ_CHECK(reply::_d(bytes, i) == 0);

    // _ok for the direction and command the reply claims, and for others.
    const std::uint8_t dir = reply::_dir(bytes);
    const std::uint8_t cmd = reply::_cmd(bytes);
    const bool claimed = size >= 6 && bytes[5] == 0;
    FUZZ_CHECK(reply::_ok(bytes, dir, cmd) == claimed);
    FUZZ_CHECK(!reply::_ok(bytes, static_cast<std::uint8_t>(dir + 1), cmd));
    FUZZ_CHECK(!reply::_ok(bytes, dir, static_cast<std::uint8_t>(cmd + 1)));

    checkHexDump(bytes);
    for (std::size_t i = 0; i + 4 <= size && i < 16; i += 4)
        checkHexNoPad(static_cast<unsigned>(bytes[i]) << 24 |
                      static_cast<unsigned>(bytes[i + 1]) << 16 |
                      static_cast<unsigned>(bytes[i + 2]) << 8 | bytes[i + 3]);
    checkHexNoPad(reply::_st(bytes));
    return 0;
}

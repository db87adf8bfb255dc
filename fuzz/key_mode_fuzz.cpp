// SPDX-License-Identifier: GPL-3.0-or-later
// Key-mode reply (0x10 read) and the mode and loop frames built from the
// values a reply or the user supplies: the mode byte comes out unclamped for
// a good reply only, and every frame decodes back to the values it was built
// from.
#include "frame_checks.h"
#include "fuzz_check.h"
#include "protocol/key_mode.h"

#include <cstddef>
#include <cstdint>

using namespace pttkeys::protocol;
using namespace pttkeys::fuzz;

namespace {

std::uint32_t bigEndian32(ByteView frame, std::size_t at) {
    return static_cast<std::uint32_t>(frame[at]) << 24 |
           static_cast<std::uint32_t>(frame[at + 1]) << 16 |
           static_cast<std::uint32_t>(frame[at + 2]) << 8 |
           static_cast<std::uint32_t>(frame[at + 3]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView bytes(data, size);

    const auto mode = parseKeyModeReply(bytes);
    const bool good = goodReply(bytes, kDirRead, 0x10) && size > 6;
    FUZZ_CHECK(mode.has_value() == good);
    if (mode)
        FUZZ_CHECK(*mode == bytes[6]);

    // Frames from the leading bytes: button, mode, then a 32-bit value.
    const std::uint8_t button = byteAt(bytes, 0);
    const std::uint8_t newMode = byteAt(bytes, 1);
    const std::uint32_t value = static_cast<std::uint32_t>(byteAt(bytes, 2)) << 24 |
                                static_cast<std::uint32_t>(byteAt(bytes, 3)) << 16 |
                                static_cast<std::uint32_t>(byteAt(bytes, 4)) << 8 |
                                static_cast<std::uint32_t>(byteAt(bytes, 5));

    const Request read = readKeyModeRequest(button);
    FUZZ_CHECK(hasHeader(read, kDirRead, 0x10, 64) && read.frame[4] == button);
    FUZZ_CHECK(read.expectsReply() && allZeroFrom(read.frame, 5));

    const Request write = writeKeyModeRequest(button, newMode);
    FUZZ_CHECK(hasHeader(write, kDirWrite, 0x10, 6));
    FUZZ_CHECK(write.frame[4] == button && write.frame[5] == newMode);

    const Request interval = writeMacroLoopIntervalRequest(button, value);
    FUZZ_CHECK(hasHeader(interval, kDirWrite, 0x11, 9));
    FUZZ_CHECK(interval.frame[4] == button && bigEndian32(interval.frame, 5) == value);

    const Request count = writeMacroLoopCountRequest(button, value);
    FUZZ_CHECK(hasHeader(count, kDirWrite, 0x12, 9));
    FUZZ_CHECK(count.frame[4] == button && bigEndian32(count.frame, 5) == value);
    return 0;
}

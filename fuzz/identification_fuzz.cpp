// SPDX-License-Identifier: GPL-3.0-or-later
// Identification replies (0x01 key count and model, 0x02 macro slots): a
// value comes out only for a good reply long enough to hold it, and it is
// the byte the device sent.
#include "frame_checks.h"
#include "fuzz_check.h"
#include "protocol/identification.h"

#include <cstddef>
#include <cstdint>

using namespace pttkeys::protocol;
using pttkeys::fuzz::goodReply;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView bytes(data, size);

    const auto keys = parseKeyCountReply(bytes);
    FUZZ_CHECK(keys.has_value() == (goodReply(bytes, kDirRead, 0x01) && size > 7));
    if (keys) {
        FUZZ_CHECK(keys->model == bytes[6]);
        FUZZ_CHECK(keys->keyCount == bytes[7]);
    }

    const auto macroLen = parseMacroLenReply(bytes);
    FUZZ_CHECK(macroLen.has_value() == (goodReply(bytes, kDirRead, 0x02) && size > 6));
    if (macroLen)
        FUZZ_CHECK(*macroLen == bytes[6]);
    return 0;
}

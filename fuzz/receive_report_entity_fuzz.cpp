// SPDX-License-Identifier: GPL-3.0-or-later
// The header of a legacy reply: decoded only from 9 bytes on, each field
// from its own byte (byte 6 is not used), and recognised as the answer to the
// legacy get only for direction 0xBB and command 0x01.
#include "fuzz_check.h"
#include "protocol/frame.h"
#include "protocol/legacy_get.h"
#include "protocol/receive_report_entity.h"

#include <cstddef>
#include <cstdint>

using namespace pttkeys::protocol;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView bytes(data, size);
    const auto header = ReceiveReportEntity::fromList(bytes);
    FUZZ_CHECK(header.has_value() == (size >= 9));
    if (!header)
        return 0;
    FUZZ_CHECK(header->direction == bytes[3]);
    FUZZ_CHECK(header->command == bytes[4]);
    FUZZ_CHECK(header->button == bytes[5]);
    FUZZ_CHECK(header->mode == bytes[7]);
    FUZZ_CHECK(header->dataType == bytes[8]);
    FUZZ_CHECK(answersLegacyGet(*header) == (bytes[3] == kDirRead && bytes[4] == 0x01));
    return 0;
}

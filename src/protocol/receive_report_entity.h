// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/bytes.h"

#include <optional>

namespace pttkeys::protocol {

// Header of a legacy reply: which button (counted from 1) the assignment
// belongs to, its work mode and what kind of key data follows from byte 9.
struct ReceiveReportEntity {
    std::uint8_t direction = 0;
    std::uint8_t command = 0;
    std::uint8_t button = 0;
    std::uint8_t mode = 0;
    std::uint8_t dataType = 0;

    // Needs at least 9 bytes; byte 6 is not used.
    static std::optional<ReceiveReportEntity> fromList(ByteView reply);
};

} // namespace pttkeys::protocol

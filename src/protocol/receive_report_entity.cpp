// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/receive_report_entity.h"

namespace pttkeys::protocol {

// Picks the five header fields out of a legacy reply, or gives nothing if byte 8 is missing.
std::optional<ReceiveReportEntity> ReceiveReportEntity::fromList(ByteView reply) {
    if (reply.size() < 9)
        return std::nullopt;
    return ReceiveReportEntity{reply[3], reply[4], reply[5], reply[7], reply[8]};
}

} // namespace pttkeys::protocol

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/bytes.h"

namespace pttkeys {

// Watches the frames a device handle writes and the replies it reads, for
// the protocol trace. Called on the thread that awaits the exchange, so an
// implementation must only copy and return: the queue waits meanwhile.
class FrameTap {
public:
    virtual ~FrameTap() = default;
    // A frame as built (command header first), once per write.
    virtual void frameWritten(protocol::ByteView frame) = 0;
    // The bytes a read collected, report id first.
    virtual void replyRead(protocol::ByteView reply) = 0;
};

} // namespace pttkeys

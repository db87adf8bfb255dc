// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace pttkeys {

// Every wait the program makes on purpose, in one place. The numbers are the
// device's needs; tests shorten them so that only a test about time waits
// for real.
struct Timing {
    // After opening in a scan, before the first request: the device needs a
    // moment to list its interfaces and settle.
    std::chrono::milliseconds settleAfterOpen{500};
    // After a device was attached, before scanning: it enumerates all of its
    // interfaces in that time.
    std::chrono::milliseconds hotplugDelay{2000};
    // Before the store-to-flash command, so the firmware finishes the writes
    // that came just before.
    std::chrono::milliseconds flashPause{300};
    // How long a macro slot read waits for its answer; a device that stays
    // silent costs this much for every slot.
    std::chrono::milliseconds macroSlotReply{2000};
    // How long a toast stays.
    std::chrono::milliseconds toast{1500};
    // The longest any reply is waited for. The device's own timeouts (half a
    // second to five seconds, by request) apply unless this is shorter.
    std::chrono::milliseconds replyWaitLimit = std::chrono::milliseconds::max();
    // A queued operation running longer than this is stuck: the longest reply
    // timeout (5 s) plus a second.
    std::chrono::milliseconds stallLimit{6000};
};

} // namespace pttkeys

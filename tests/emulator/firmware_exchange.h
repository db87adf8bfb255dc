// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "emulator/device_firmware.h"
#include "protocol/frame.h"

#include <optional>

// Sends the tool's requests to a firmware model the way the device link
// does: report id 4 in front, as often as the request says, and hands back
// the first reply.
namespace pttkeys::emulator {

inline std::optional<Bytes> exchange(DeviceFirmware& device, const protocol::Request& request) {
    std::optional<Bytes> first;
    for (int i = 0; i < request.sendCount; ++i)
        for (Bytes& r : device.receive(protocol::toOutputReport(request.frame)))
            if (!first)
                first = std::move(r);
    return first;
}

} // namespace pttkeys::emulator

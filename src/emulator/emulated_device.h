// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "emulator/device_firmware.h"
#include "protocol/device_ids.h"

#include <memory>

namespace pttkeys::emulator {

// A physical device as the HID layer lists it: vendor and product id and one
// entry per top-level collection. The firmware listens on the vendor-defined
// interface (usage page 0xFF00), or on the first one when there is none.
struct EmulatedDevice {
    std::uint16_t vendorId = protocol::kVendorId;
    std::uint16_t productId = protocol::kProductId;
    std::vector<std::uint16_t> usagePages{0x0001, 0x000C, 0xFF00};
    std::shared_ptr<DeviceFirmware> firmware;

    std::size_t firmwareInterface() const {
        for (std::size_t i = 0; i < usagePages.size(); ++i)
            if (usagePages[i] == 0xFF00)
                return i;
        return 0;
    }
};

} // namespace pttkeys::emulator

#pragma once

#include "emulator/device_firmware.h"

namespace pttkeys::emulator {

// An older device: configured one button at a time with the legacy get and
// download commands; it does not answer the identification reads.
class LegacyDevice : public DeviceFirmware {
public:
    explicit LegacyDevice(int buttonCount = 4);

    // The last download stored for a button (counted from 1), as raw frames.
    std::vector<Bytes> downloads(int button) const;

protected:
    std::vector<Bytes> handleFrame(const Bytes& frame) override;

private:
    std::vector<std::vector<Bytes>> downloads_;
};

} // namespace pttkeys::emulator

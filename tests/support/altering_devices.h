// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "emulator/legacy_device.h"
#include "emulator/multi_button_device.h"

namespace pttkeys::test {

// Devices that keep something other than what they were sent, for the
// read-back checks after a write.

// Acknowledges nothing of a colour change speed write and keeps its speed.
class SpeedIgnoringDevice : public emulator::MultiButtonDevice {
protected:
    std::vector<emulator::Bytes> handleFrame(const emulator::Bytes& frame) override {
        if (frame[2] == 0xAA && frame[3] == 0x16)
            return {};
        return MultiButtonDevice::handleFrame(frame);
    }
};

// Stores one macro slot of one button with a delay 1 ms longer than it was
// sent (72 73 AA 13 button slot report delay(4, big-endian) ...).
class MacroStepAlteringDevice : public emulator::MultiButtonDevice {
public:
    MacroStepAlteringDevice(std::uint8_t button, std::uint8_t slot)
        : button_(button), slot_(slot) {}

protected:
    std::vector<emulator::Bytes> handleFrame(const emulator::Bytes& frame) override {
        if (frame[2] == 0xAA && frame[3] == 0x13 && frame[4] == button_ && frame[5] == slot_ &&
            frame[10] < 0xFF) {
            emulator::Bytes altered = frame;
            ++altered[10];
            return MultiButtonDevice::handleFrame(altered);
        }
        return MultiButtonDevice::handleFrame(frame);
    }

private:
    std::uint8_t button_;
    std::uint8_t slot_;
};

// An older device that stores every download with another work mode than it
// was sent (72 73 AA 02 button length mode type data...): 1 becomes 2, any
// other becomes 1.
class LegacyModeAlteringDevice : public emulator::LegacyDevice {
protected:
    std::vector<emulator::Bytes> handleFrame(const emulator::Bytes& frame) override {
        if (frame[2] == 0xAA && frame[3] == 0x02) {
            emulator::Bytes altered = frame;
            altered[6] = altered[6] == 1 ? 2 : 1;
            return LegacyDevice::handleFrame(altered);
        }
        return LegacyDevice::handleFrame(frame);
    }
};

} // namespace pttkeys::test

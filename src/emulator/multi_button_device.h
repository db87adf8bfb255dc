// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "emulator/button_state.h"
#include "emulator/device_firmware.h"

#include <array>
#include <string>

namespace pttkeys::emulator {

// Everything the firmware keeps; it holds a working copy that commands
// change and a flash copy that "store to flash" writes and a restart reloads.
//
// The radio and power parameters (BLE name, BLE power, auto-shutdown) and
// the device language are the exception: the device stores each of them the
// moment it is written, in the working copy and in flash alike. The tool's
// own sequence for the BLE name and power (write, then restart at once, with
// no store to flash between) only works on a device that does this, and the
// restart is what makes the radio use the new value. Everything else waits
// for "store to flash" and is lost by a restart without it.
struct MultiButtonSettings {
    std::vector<ButtonState> buttons;
    // Device-wide parameters.
    std::uint8_t blePower = 5;
    std::string bleName = "PTT Button";
    std::uint16_t autoShutdownSeconds = 0;
    // The language the device speaks (1 Chinese, 2 English), as last told.
    std::uint8_t language = 2;
    // Status light colours: Bluetooth, USB, charging, fully charged.
    std::array<Rgb, 4> statusColours{Rgb{0x00, 0x00, 0xFF}, Rgb{0x00, 0xFF, 0x00},
                                     Rgb{0xFF, 0x00, 0x00}, Rgb{0x00, 0xFF, 0x00}};
};

struct MultiButtonConfig {
    std::uint8_t model = 0x20;
    int buttonCount = 6;
    int macroSlots = 8; // per list: each button has twice as many
    // Burnt in at the factory; no command changes it.
    std::array<std::uint8_t, 6> btAddress{0xC8, 0x2E, 0x47, 0x10, 0x5A, 0x3B};
};

// The current (product type 6) device.
class MultiButtonDevice : public DeviceFirmware {
public:
    explicit MultiButtonDevice(MultiButtonConfig config = {});

    MultiButtonConfig config() const { return config_; }
    MultiButtonSettings working() const;
    MultiButtonSettings flash() const;
    void setWorking(const MultiButtonSettings& settings);
    void setFlash(const MultiButtonSettings& settings);

    // The shutdown command powers the device off: it then ignores every
    // frame until it is switched on again, which reloads the flash copy.
    bool isPoweredOn() const;
    void powerOn();

protected:
    std::vector<Bytes> handleFrame(const Bytes& frame) override;

private:
    std::vector<Bytes> handleRead(const Bytes& frame);
    std::vector<Bytes> handleWrite(const Bytes& frame);
    std::vector<Bytes> handleDeviceRead(const Bytes& frame);
    std::vector<Bytes> handleDeviceWrite(const Bytes& frame);
    std::vector<Bytes> handleMacroRead(const Bytes& frame);
    void handleMacroWrite(const Bytes& frame);
    std::vector<Bytes> handleLightingRead(const Bytes& frame);
    void handleLightingWrite(const Bytes& frame);
    ButtonState* button(std::uint8_t index);

    MultiButtonConfig config_;
    MultiButtonSettings defaults_;
    MultiButtonSettings working_;
    MultiButtonSettings flash_;
    bool poweredOn_ = true;
    Bytes previousFrame_;
    int repeatsOfPreviousFrame_ = 0;
};

} // namespace pttkeys::emulator

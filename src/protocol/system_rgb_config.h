// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/frame.h"

#include <array>
#include <string>

// The four colours with which the device's status light shows its state.
// The device cannot report them; they are only ever written.
namespace pttkeys::protocol {

// Each colour holds red in bits 16..23, green in 8..15 and blue in 0..7.
struct SystemRgbConfig {
    std::uint32_t btRgb = 0x0000FF;         // connected over Bluetooth: blue
    std::uint32_t usbRgb = 0x00FF00;        // connected over USB: green
    std::uint32_t chargingRgb = 0xFF0000;   // charging: red
    std::uint32_t fullChargeRgb = 0x00FF00; // fully charged: green

    // Red, green, blue, each masked to 8 bits.
    static std::array<std::uint8_t, 3> toBytes(std::uint32_t colour);
    // {"btRgb":255,"usbRgb":65280,"chargingRgb":16711680,"fullChargeRgb":65280}
    std::string toJson() const;

    bool operator==(const SystemRgbConfig&) const = default;
};

// Red, green and blue bytes -> one colour value.
std::uint32_t packRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// 72 73 AA 17..1A R G B: 7-byte frames, sent once, not answered.
Request writeBtRgbRequest(std::uint32_t colour);
Request writeUsbRgbRequest(std::uint32_t colour);
Request writeChargingRgbRequest(std::uint32_t colour);
Request writeFullChargeRgbRequest(std::uint32_t colour);

// The four writes in the order the device is sent them: Bluetooth, USB,
// charging, fully charged.
std::array<Request, 4> writeAllSystemRgbRequests(const SystemRgbConfig& config);

} // namespace pttkeys::protocol

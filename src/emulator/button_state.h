// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace pttkeys::emulator {

// One macro slot as the firmware keeps it; report 0 marks an empty slot,
// which ends the list it belongs to.
struct MacroSlot {
    std::uint8_t reportId = 0;
    std::uint32_t delayMs = 0;
    std::uint8_t dataLength = 0;
    std::array<std::uint8_t, 8> data{};

    bool operator==(const MacroSlot&) const = default;
};

using Rgb = std::array<std::uint8_t, 3>; // red, green, blue

// The light of one button: effect number, colour, brightness and the speed
// of colour changes, stored as written.
struct KeyLighting {
    std::uint8_t mode = 4;
    Rgb colour{0xFF, 0xFF, 0xFF};
    std::uint8_t brightness = 5;
    std::uint16_t delayMs = 500;

    bool operator==(const KeyLighting&) const = default;
};

// One button of the multi-button device.
struct ButtonState {
    std::uint8_t keyMode = 1;
    std::uint32_t loopInterval = 100;
    std::uint32_t loopCount = 1;
    // The press macro's slots, then the release macro's (2 × macro slots).
    std::vector<MacroSlot> macroSlots;
    KeyLighting lighting;
};

} // namespace pttkeys::emulator

#pragma once

#include <cstdint>

namespace pttkeys {

// The four system-status colours, each 24-bit RGB.
struct SystemRgbConfig {
    std::uint32_t btRgb = 0x0000FF;
    std::uint32_t usbRgb = 0x00FF00;
    std::uint32_t chargingRgb = 0xFF0000;
    std::uint32_t fullChargeRgb = 0x00FF00;

    bool operator==(const SystemRgbConfig&) const = default;
};

} // namespace pttkeys

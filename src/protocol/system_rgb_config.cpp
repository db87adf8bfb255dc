// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/system_rgb_config.h"

#include "protocol/commands.h"

namespace pttkeys::protocol {

namespace {
// Packs status colours as 0xRRGGBB numbers and builds the frames that write them to the device.
// The four public writers differ only in the command they hand to `colourWrite`, which sends the
// three bytes from `toBytes` as payload.
Request colourWrite(const Command& command, std::uint32_t colour) {
    const auto bytes = SystemRgbConfig::toBytes(colour);
    return makeRequest(command, bytes);
}
} // namespace

std::array<std::uint8_t, 3> SystemRgbConfig::toBytes(std::uint32_t colour) {
    // Red goes first and bits above the lowest 24 are dropped: 0xFF112233 gives 17, 34, 51.
    return {static_cast<std::uint8_t>((colour >> 16) & 0xFF),
            static_cast<std::uint8_t>((colour >> 8) & 0xFF),
            static_cast<std::uint8_t>(colour & 0xFF)};
}

std::string SystemRgbConfig::toJson() const {
    // Colours are written as decimal numbers, so 0x0000FF appears as 255.
    return "{\"btRgb\":" + std::to_string(btRgb) + ",\"usbRgb\":" + std::to_string(usbRgb) +
           ",\"chargingRgb\":" + std::to_string(chargingRgb) +
           ",\"fullChargeRgb\":" + std::to_string(fullChargeRgb) + '}';
}

std::uint32_t packRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // The inverse of `toBytes`: 255, 128, 0 gives 16744448, which is 0xFF8000.
    return (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | std::uint32_t{blue};
}

Request writeBtRgbRequest(std::uint32_t colour) {
    return colourWrite(commands::writeBtRgb, colour);
}
Request writeUsbRgbRequest(std::uint32_t colour) {
    return colourWrite(commands::writeUsbRgb, colour);
}
Request writeChargingRgbRequest(std::uint32_t colour) {
    return colourWrite(commands::writeChargingRgb, colour);
}
Request writeFullChargeRgbRequest(std::uint32_t colour) {
    return colourWrite(commands::writeFullChargeRgb, colour);
}

std::array<Request, 4> writeAllSystemRgbRequests(const SystemRgbConfig& config) {
    // One frame per colour, in the order `toJson` lists them.
    return {writeBtRgbRequest(config.btRgb), writeUsbRgbRequest(config.usbRgb),
            writeChargingRgbRequest(config.chargingRgb),
            writeFullChargeRgbRequest(config.fullChargeRgb)};
}

} // namespace pttkeys::protocol

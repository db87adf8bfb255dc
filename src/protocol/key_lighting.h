// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/frame.h"

#include <optional>

// Per-button key lighting: effect, colour, brightness and colour change
// speed. The requests are only as long as their payload (5 to 8 bytes); the
// button index goes out unchanged (from 0).
namespace pttkeys::protocol {

inline constexpr int kMinRgbBrightness = 1;
inline constexpr int kMaxRgbBrightness = 10;
inline constexpr int kMinRgbDelay = 1;
inline constexpr int kMaxRgbDelay = 65535;

struct RgbBytes {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const RgbBytes&) const = default;
};

// A colour component 0.0..1.0 -> device byte: × 255, rounded half away from
// zero, low 8 bits (0.5 -> 0x80).
std::uint8_t colourComponentToByte(double component);
// A device byte -> colour component: byte / 255.
double colourByteToComponent(std::uint8_t byte);

int clampRgbBrightness(long long level);
int clampRgbDelay(long long delayMs);

Request readRgbModeRequest(std::uint8_t button);
// The effect number as sent, not limited; needs 8 bytes.
std::optional<std::uint8_t> parseRgbModeReply(ByteView reply);
Request writeRgbModeRequest(std::uint8_t button, std::uint8_t mode);

Request getRgbSettingRequest(std::uint8_t button);
// Red, green, blue in data bytes 0..2; needs 9 bytes.
std::optional<RgbBytes> parseRgbSettingReply(ByteView reply);
Request sendRgbSettingRequest(std::uint8_t button, RgbBytes colour);

Request readRgbBrightnessRequest(std::uint8_t button);
// The level kept in 1..10; needs 8 bytes.
std::optional<int> parseRgbBrightnessReply(ByteView reply);
// The level is kept in 1..10 again before it goes out.
Request writeRgbBrightnessRequest(std::uint8_t button, long long level);

Request readRgbDelayRequest(std::uint8_t button);
// High byte then low byte, as sent (0 stays 0); needs 8 bytes.
std::optional<int> parseRgbDelayReply(ByteView reply);
// The delay is kept in 1..65535 before it goes out, high byte first.
Request writeRgbDelayRequest(std::uint8_t button, long long delayMs);

} // namespace pttkeys::protocol

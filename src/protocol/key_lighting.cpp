// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/key_lighting.h"

#include "protocol/commands.h"
#include "protocol/reply.h"

#include <algorithm>
#include <cmath>

namespace pttkeys::protocol {

using namespace reply;

namespace {
// Data byte 0 sits at reply byte 6, so 8 bytes cover data bytes 0 and 1. The delay needs both.
constexpr std::size_t kOneValueReply = 8;
// One byte more brings in data byte 2, the blue value.
constexpr std::size_t kColourReply = 9;

// Runs before any data byte is read; minimumLength must cover the highest data byte the caller
// then takes.
bool isGoodRead(ByteView reply, const Command& command, std::size_t minimumLength) {
    return _ok(reply, kDirRead, command.code) && reply.size() >= minimumLength;
}
} // namespace

std::uint8_t colourComponentToByte(double component) {
    // 0.5 gives 127.5, which rounds to 128 (0x80). The mask wraps and does not saturate: 1.01
    // gives 258 and goes out as 2, so callers keep the component within 0..1.
    return static_cast<std::uint8_t>(std::llround(component * 255.0) & 0xFF);
}

double colourByteToComponent(std::uint8_t byte) {
    // The double divisor keeps the fraction, and colourComponentToByte turns the result back into
    // the same byte.
    return byte / 255.0;
}

int clampRgbBrightness(long long level) {
    // Clamping happens in long long, before narrowing, so a level beyond the int range still ends
    // at the nearest limit.
    return static_cast<int>(std::clamp<long long>(level, kMinRgbBrightness, kMaxRgbBrightness));
}

int clampRgbDelay(long long delayMs) {
    return static_cast<int>(std::clamp<long long>(delayMs, kMinRgbDelay, kMaxRgbDelay));
}

Request readRgbModeRequest(std::uint8_t button) {
    return makeRequest(commands::readRgbMode, {button});
}

std::optional<std::uint8_t> parseRgbModeReply(ByteView reply) {
    if (!isGoodRead(reply, commands::readRgbMode, kOneValueReply))
        return std::nullopt;
    return _d(reply, 0);
}

Request writeRgbModeRequest(std::uint8_t button, std::uint8_t mode) {
    return makeRequest(commands::writeRgbMode, {button, mode});
}

Request getRgbSettingRequest(std::uint8_t button) {
    return makeRequest(commands::getRgbSetting, {button});
}

std::optional<RgbBytes> parseRgbSettingReply(ByteView reply) {
    if (!isGoodRead(reply, commands::getRgbSetting, kColourReply))
        return std::nullopt;
    return RgbBytes{_d(reply, 0), _d(reply, 1), _d(reply, 2)};
}

Request sendRgbSettingRequest(std::uint8_t button, RgbBytes colour) {
    return makeRequest(commands::sendRgbSetting, {button, colour.red, colour.green, colour.blue});
}

Request readRgbBrightnessRequest(std::uint8_t button) {
    return makeRequest(commands::readRgbBrightness, {button});
}

std::optional<int> parseRgbBrightnessReply(ByteView reply) {
    if (!isGoodRead(reply, commands::readRgbBrightness, kOneValueReply))
        return std::nullopt;
    // A byte of 0 reads as 1 and 200 reads as 10, so the result can differ from what the device
    // sent.
    return clampRgbBrightness(_d(reply, 0));
}

Request writeRgbBrightnessRequest(std::uint8_t button, long long level) {
    return makeRequest(commands::writeRgbBrightness,
                       {button, static_cast<std::uint8_t>(clampRgbBrightness(level))});
}

Request readRgbDelayRequest(std::uint8_t button) {
    return makeRequest(commands::readRgbDelay, {button});
}

std::optional<int> parseRgbDelayReply(ByteView reply) {
    if (!isGoodRead(reply, commands::readRgbDelay, kOneValueReply))
        return std::nullopt;
    // 0x01 0xF4 gives 1 * 256 + 244 = 500. There is no clamp here, unlike for brightness.
    return _d(reply, 0) * 256 + _d(reply, 1);
}

Request writeRgbDelayRequest(std::uint8_t button, long long delayMs) {
    // Clamping first guarantees that two bytes hold the value: 1000 goes out as 0x03 0xE8, and
    // 70000 becomes 65535, sent as 0xFF 0xFF.
    const int delay = clampRgbDelay(delayMs);
    return makeRequest(commands::writeRgbDelay, {button, static_cast<std::uint8_t>(delay >> 8),
                                                 static_cast<std::uint8_t>(delay & 0xFF)});
}

} // namespace pttkeys::protocol

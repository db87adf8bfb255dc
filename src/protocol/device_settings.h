// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/frame.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Device-wide parameters of the multi-button device: Bluetooth address (read
// only), BLE transmit power, BLE name and auto-shutdown time.
namespace pttkeys::protocol {

inline constexpr int kMinBlePower = 0;
inline constexpr int kMaxBlePower = 10;
inline constexpr long long kMaxAutoShutdownSeconds = 0xFFFF;
// The name field of the write frame; the rest of the frame stays 0, so the
// device always finds a terminating 0 byte after the name.
inline constexpr std::size_t kMaxBleNameLength = 29;

int clampBlePower(long long level);
std::uint16_t clampAutoShutdown(long long seconds);

// Six bytes as upper-case hex pairs joined by ":" ("12:34:56:78:9A:BC").
std::string formatBtAddress(const std::array<std::uint8_t, 6>& address);

// The characters the device can store, one byte each (ASCII): the UTF-16
// code units of the name that are neither 0 nor above 127, in order, at most
// 29 of them. Others (accented letters, Chinese) are left out.
std::string bleNameBytes(std::u16string_view name);

Request readBtAddressRequest();
// Needs 12 bytes (the six address bytes end at byte 11).
std::optional<std::string> parseBtAddressReply(ByteView reply);

Request readBlePowerRequest();
// The level clamped to 0..10; needs 7 bytes.
std::optional<int> parseBlePowerReply(ByteView reply);
Request writeBlePowerRequest(long long level);

Request readBleNameRequest();
// Bytes from data byte 0 up to the first 0 byte or byte above 127, or to the
// end of what arrived, each an ASCII character; needs 7 bytes.
std::optional<std::string> parseBleNameReply(ByteView reply);
// Whether that name stopped at a byte above 127: the device holds more of its
// name than the part read, which this tool cannot show.
bool isBleNameReplyCut(ByteView reply);
Request writeBleNameRequest(std::u16string_view name);

Request readAutoShutdownRequest();
// Seconds as a 16-bit big-endian number; needs 8 bytes.
std::optional<int> parseAutoShutdownReply(ByteView reply);
Request writeAutoShutdownRequest(long long seconds);

// Device control. None of these is answered except the factory reset.
Request saveSettingsRequest();
Request restartDeviceRequest();
Request shutdownDeviceRequest();
Request factoryResetRequest();
// The reset reply carries the write direction 0xAA; a reply with the read
// direction, another command or a non-zero status means the reset failed.
bool isFactoryResetConfirmed(ByteView reply);

} // namespace pttkeys::protocol

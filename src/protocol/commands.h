// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/frame.h"

// The index of every command the tool sends. Frame lengths, write counts and
// reply timeouts are what the device firmware expects; codecs build their
// frames from these entries and nothing else.
namespace pttkeys::protocol::commands {

using namespace std::chrono_literals;

// Identification of multi-button devices.
inline constexpr Command readKeyCount{kDirRead, 0x01, 64, 1, 500ms};
inline constexpr Command readMacroLen{kDirRead, 0x02, 64, 1, 500ms};

// Legacy devices: get the assignment of one button, download a new one.
inline constexpr Command legacyGet{kDirWrite, 0x01, 64, 1, 5000ms};
inline constexpr Command legacyDownload{kDirWrite, 0x02, 64, 2, 0ms};

inline constexpr Command readBtAddress{kDirRead, 0x03, 64, 1, 3000ms};
inline constexpr Command settingLanguage{kDirWrite, 0x09, 7, 1, 0ms};

// Work mode and loop settings of one button.
inline constexpr Command readKeyMode{kDirRead, 0x10, 64, 1, 3000ms};
inline constexpr Command writeKeyMode{kDirWrite, 0x10, 6, 2, 0ms};
inline constexpr Command writeKeyModeFor{kDirWrite, 0x10, 64, 2, 0ms};
inline constexpr Command writeMacroLoopInterval{kDirWrite, 0x11, 9, 1, 0ms};
inline constexpr Command writeMacroLoopCount{kDirWrite, 0x12, 9, 1, 0ms};

// Macro slots.
inline constexpr Command readMacroData{kDirRead, 0x13, 64, 1, 2000ms};
inline constexpr Command writeMacroData{kDirWrite, 0x13, 64, 1, 0ms};
// A step frame built only as long as the step needs (header and 16 values).
inline constexpr Command writeMacroDataCompact{kDirWrite, 0x13, 20, 1, 0ms};

// Key lighting.
inline constexpr Command readRgbMode{kDirRead, 0x14, 5, 1, 3000ms};
inline constexpr Command writeRgbMode{kDirWrite, 0x14, 6, 1, 0ms};
inline constexpr Command getRgbSetting{kDirRead, 0x15, 5, 1, 5000ms};
inline constexpr Command sendRgbSetting{kDirWrite, 0x15, 8, 1, 0ms};
inline constexpr Command readRgbDelay{kDirRead, 0x16, 5, 1, 3000ms};
inline constexpr Command writeRgbDelay{kDirWrite, 0x16, 7, 1, 0ms};
inline constexpr Command readRgbBrightness{kDirRead, 0x1B, 5, 1, 3000ms};
inline constexpr Command writeRgbBrightness{kDirWrite, 0x1B, 6, 1, 0ms};

// System status colours.
inline constexpr Command writeBtRgb{kDirWrite, 0x17, 7, 1, 0ms};
inline constexpr Command writeUsbRgb{kDirWrite, 0x18, 7, 1, 0ms};
inline constexpr Command writeChargingRgb{kDirWrite, 0x19, 7, 1, 0ms};
inline constexpr Command writeFullChargeRgb{kDirWrite, 0x1A, 7, 1, 0ms};

// Device parameters and control.
inline constexpr Command readAutoShutdown{kDirRead, 0x1C, 64, 1, 3000ms};
inline constexpr Command writeAutoShutdown{kDirWrite, 0x1C, 6, 2, 0ms};
inline constexpr Command readBlePower{kDirRead, 0x1F, 64, 1, 3000ms};
inline constexpr Command writeBlePower{kDirWrite, 0x1F, 64, 2, 0ms};
inline constexpr Command readBleName{kDirRead, 0x20, 64, 1, 3000ms};
inline constexpr Command writeBleName{kDirWrite, 0x20, 64, 2, 0ms};
inline constexpr Command saveSettings{kDirWrite, 0xB0, 64, 2, 0ms};
inline constexpr Command factoryReset{kDirWrite, 0xB1, 4, 2, 3000ms};
inline constexpr Command restartDevice{kDirWrite, 0xE1, 4, 2, 0ms};
inline constexpr Command shutdownDevice{kDirWrite, 0xE2, 64, 2, 0ms};

} // namespace pttkeys::protocol::commands

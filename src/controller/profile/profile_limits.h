// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/profile/profile.h"
#include "protocol/device_settings.h"
#include "protocol/key_lighting.h"
#include "protocol/key_mode.h"
#include "protocol/macro_entry.h"

#include <cstdint>
#include <optional>

namespace pttkeys {

// What a profile may hold, one set of limits for both directions: reading a
// file checks against them, and a dump brings every value the device reports
// into them (as the device's own brightness and power replies are). So every
// dump, and every snapshot taken before an action, can be applied again.
struct ProfileLimits {
    static constexpr int kMaxButtons = 255;
    // Slot numbers travel as one byte, two lists per button.
    static constexpr int kMaxMacroLen = 127;
    // The mode bytes go back as they came: a mode this program does not
    // know is still the device's.
    static constexpr int kMaxMode = 255;
    static constexpr std::int64_t kMaxLoop = protocol::kMaxLoopValue;
    // Report 0 is an empty slot, kept where steps follow it.
    static constexpr int kMaxReportId = 255;
    static constexpr std::int64_t kMaxDelay = protocol::kMaxLoopValue;
    static constexpr int kMaxStepBytes = protocol::kMaxMacroData;
    static constexpr int kMinBrightness = protocol::kMinRgbBrightness;
    static constexpr int kMaxBrightness = protocol::kMaxRgbBrightness;
    static constexpr int kMinSpeed = protocol::kMinRgbDelay;
    static constexpr int kMaxSpeed = protocol::kMaxRgbDelay;
    static constexpr int kMinBlePower = protocol::kMinBlePower;
    static constexpr int kMaxBlePower = protocol::kMaxBlePower;
    static constexpr long long kMaxAutoShutdown = protocol::kMaxAutoShutdownSeconds;
    static constexpr qsizetype kMaxBleNameLength =
        static_cast<qsizetype>(protocol::kMaxBleNameLength);

    // Why a BLE name cannot be stored: a character the device has no byte
    // for (above U+007F) or a control character (a terminal would act on it
    // wherever the name is shown), or more than 29 characters. Nothing when
    // it can.
    static std::optional<QString> bleNameProblem(const QString& name);
    // A control character: C0, DEL or C1.
    static bool isControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

    // Every value of a profile read from a device brought into the limits:
    // a speed of 0 becomes 1, control characters leave the name, and so on.
    static void clampRead(Profile& profile);
};

} // namespace pttkeys

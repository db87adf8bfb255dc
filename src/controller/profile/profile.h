// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/key_lighting.h"
#include "protocol/macro_entry.h"
#include "protocol/system_rgb_config.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace pttkeys {

// The lighting of one button as the device stores it.
struct LightingProfile {
    int mode = 4;
    protocol::RgbBytes color{0xFF, 0xFF, 0xFF};
    int brightness = 5;
    int speed = 500; // colour change speed in milliseconds

    bool operator==(const LightingProfile&) const = default;
};

// Everything one button of a multi-button device holds. The loop values are
// optional: the device accepts them but cannot report them, so a dump leaves
// them out and an apply writes them only when the file gives them.
struct ButtonProfile {
    int mode = 1;
    std::optional<std::int64_t> loopInterval;
    std::optional<std::int64_t> loopCount;
    // Steps in list order; the slot of each is its position (press list) or
    // macroLen + its position (release list). Data bytes are 0..255.
    std::vector<protocol::MacroEntry> pressMacro;
    std::vector<protocol::MacroEntry> releaseMacro;
    LightingProfile lighting;

    bool operator==(const ButtonProfile&) const = default;
};

// A whole configuration of a multi-button device: what a dump reads, what an
// apply writes. The status colours are optional for the same reason as the
// loop values.
struct Profile {
    int buttonCount = 0;
    int macroLen = 0;
    std::vector<ButtonProfile> buttons;
    // Nothing when the device's name holds a byte this tool cannot show: a
    // dump leaves it out, and an apply leaves the device's name alone.
    std::optional<QString> bleName;
    int blePower = 5;
    int autoShutdown = 0;
    std::optional<protocol::SystemRgbConfig> statusColors;
    // Paths of the values above that the device could not report and that a
    // dump took from what this tool last wrote to it ("buttons[0].loopCount",
    // "device.statusColors").
    QStringList lastWrittenByThisTool;

    bool operator==(const Profile&) const = default;
};

// A field that is wrong in a profile, named by its path in the file
// ("buttons[2].lighting.brightness"), and why: in English for the command
// line and the log, and in the window's language where the reason is one the
// reader knows (empty otherwise).
struct ProfileError {
    QString path;
    QString reason;
    QString shownReason = {};

    // "buttons[2].lighting.brightness: must be 1..10, not 12"
    QString message() const {
        return path.isEmpty() ? reason : path + QStringLiteral(": ") + reason;
    }
};

} // namespace pttkeys

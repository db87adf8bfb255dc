// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/frame.h"
#include "protocol/macro_entry.h"

#include <optional>
#include <string>
#include <vector>

// The nine ready-made configurations of the first two buttons: a work mode
// and a two-step press macro for each button. Names, descriptions and notes
// are translation keys (the Chinese texts); the interface translates them.
namespace pttkeys::protocol {

inline constexpr std::int64_t kPresetDelayMs = 20;

// One preset step: slot, report id, delay and data; the data length is the
// number of data bytes.
struct _MacroData {
    int slot = 0;
    int reportId = kReportKeyboard;
    std::int64_t delayMs = kPresetDelayMs;
    std::vector<int> data;

    MacroEntry toEntry() const;
};

// The steps of one button, written in this order.
struct _BtnData {
    _MacroData firstStep;
    _MacroData secondStep;
};

struct _Preset {
    std::string presetName;
    std::string presetDescription;
    std::optional<std::string> presetNote;
    int presetMode = 1; // written to both buttons
    _BtnData button0;
    _BtnData button1;
};

// The presets in display order.
const std::vector<_Preset>& quickPresets();

// One frame of a preset's application, with what it is for so a failure can
// be named.
struct PresetFrame {
    enum class Kind { clear, step, mode };
    Kind kind;
    std::uint8_t button;
    int slot; // the step's slot; -1 for the clearing and mode frames
    Request request;
};

// "clearing frame of button 0", "step in slot 1 of button 0", "mode write of
// button 1": names a frame in a log line.
std::string describe(const PresetFrame& frame);

// The frames that apply a preset, in order: for button 0, then button 1, the
// 64-byte clearing frame for macroLen, the two 20-byte step frames and the
// 64-byte mode write (its sendCount says it goes out twice). The store to
// flash is not part of it.
std::vector<PresetFrame> presetFrames(const _Preset& preset, int macroLen);

} // namespace pttkeys::protocol

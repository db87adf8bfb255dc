// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace pttkeys {

// The translation keys of the choices the device numbers, each at the index
// of the number it takes. Panels, the command line and the logs name them
// from here.

// The work modes of a button.
inline constexpr std::array<const char*, 4> kKeyModeLabels{
    "Mode 0: No Send",
    "Mode 1: Press/Release Macro",
    "Mode 2: Release Loop (Counted)",
    "Mode 3: Toggle Press Loop",
};

// The work modes of an older device's button.
inline constexpr std::array<const char*, 3> kLegacyWorkModeLabels{"Turbo", "Click",
                                                                  "Press and Release"};

// The buttons of the older devices, as their tabs name them, by product.
inline constexpr std::array<const char*, 4> kMicrophoneButtonLabels{"PTT", "PTT1", "Vol+", "Vol-"};
inline constexpr std::array<const char*, 4> kDesktopButtonLabels{"PTT", "PTT1", "PTT2", "PTT3"};

// The lighting effects of a button.
inline constexpr std::array<const char*, 9> kLightingEffectLabels{
    "Off",
    "Press On (Fixed)",
    "Press On (Random)",
    "Always On (Random Press)",
    "Always On (Fixed)",
    "Gradient (Fixed)",
    "Gradient (Random Press)",
    "Breathing (Fixed)",
    "Breathing (Random Press)",
};

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pttkeys {

// The tabs of the multi-button layout, in the order they stand.
enum class Tab { quickSettings, keyConfig, macroEditor, rgbSettings, systemRgb, device };
inline constexpr int kTabCount = 6;

} // namespace pttkeys

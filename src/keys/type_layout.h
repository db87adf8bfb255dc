// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace pttkeys {

// The five key tables of the catalogue.
enum class TypeLayout {
    mouse,      // mouse buttons (type 1)
    computer,   // application and media keys (type 2)
    numeric,    // numeric keypad
    navigation, // print/scroll/pause, editing block and arrows
    alphabet,   // main keyboard from Esc and the function keys to the modifier row
};

inline constexpr std::array<TypeLayout, 5> kAllTypeLayouts = {
    TypeLayout::mouse, TypeLayout::computer, TypeLayout::numeric, TypeLayout::navigation,
    TypeLayout::alphabet};

} // namespace pttkeys

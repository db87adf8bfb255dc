// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pttkeys {

// How an on-screen keyboard arranges its table: the keypad, the navigation
// block and the main keyboard have their own arrangements; the mouse and the
// media keys share the plain one.
enum class VirtualKeyboardType {
    mouse,
    computer,
    alphabet,
    navigation,
    numeric,
};

} // namespace pttkeys

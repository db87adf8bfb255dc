// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pttkeys {

// What a key that the window received is in the terms of a keyboard or
// media report, so the key tester can compare it with a button's timeline.
// Qt names keys by what they type; the table reads them on a US layout, where
// "!" is Shift+1. A key with no place in the reports gives 0.

// The modifier byte bit of a modifier key (Ctrl 0x01, Shift 0x02, Alt and
// AltGr 0x04, Win/Super/Meta 0x08), else 0.
int modifierBitOfQtKey(int qtKey);
// The keyboard usage of any other key; `keypad` for keys of the number pad.
int hidCodeOfQtKey(int qtKey, bool keypad);
// The media key code (low byte of its consumer usage) of a media key.
int mediaCodeOfQtKey(int qtKey);

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pttkeys {

// The program-wide map from a HID code byte to a short key name ("A", "!.1",
// "LShift", "Num1", "F7"), used wherever a stored key is shown as text.
// The map is built from the Chinese-layout tables, so it does not depend on
// the interface language. Only the user-interface thread uses it.

// Fills the map once; later calls do nothing.
void initHid();

// The name of one code, or "0x" and the code in upper-case hex (at least two
// digits) when the code has no name.
QString hidNameStr(int code);

// The names of the codes above 0, in order, joined with "+" ("LShift+A").
QString hidNamesStr(const QList<int>& codes);

// How modifier names are worded: in English for the device log and the
// command line, or through the interface's translation tables for the window.
enum class KeyWording { english, translated };

// The modifiers of a keyboard report's first byte. The byte is a bit set
// (bit 0 left Ctrl, 1 left Shift, 2 left Alt, 3 left Win, 4..7 the same on
// the right), so it is read bit by bit, never as a key code. The names come
// in the order Ctrl, Shift, Alt, Win, left before right. Left and right
// Ctrl, Shift and Win act alike, so the left one is plain "Ctrl" and only the
// right one says so; the right Alt is AltGr on many layouts and types other
// characters, so both Alts name their side.
QStringList modifierNames(int modifierByte, KeyWording wording = KeyWording::english);
// The single bits of `modifierByte` in the same order as their names.
QList<int> modifierBits(int modifierByte);

// The one label of a key combination, used by the macro step, the key picker,
// the device log and the command line: the modifiers of `modifierByte`, then
// the names of the key codes above 0, joined with "+" ("Ctrl+Shift+M",
// "Left Alt+Tab", "Right Ctrl+C"). Empty when nothing is set.
QString keyComboName(int modifierByte, const QList<int>& keyCodes,
                     KeyWording wording = KeyWording::english);

// keyComboName of a keyboard report's data bytes: byte 0 the modifiers,
// byte 1 reserved, bytes 2.. the key codes.
QString keyboardReportName(const QList<int>& data, KeyWording wording = KeyWording::english);

} // namespace pttkeys

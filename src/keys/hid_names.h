#pragma once

#include <QList>
#include <QString>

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

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pttkeys::cli {

// Text that came from a device (its BLE name, an older device's typed texts)
// as it may be printed to a terminal: every control character (C0, DEL, C1)
// is written as \xNN, and a backslash as \\, so an escape sequence in a name
// cannot move the cursor, retitle the window or hide what follows. (JSON
// output escapes control characters itself.)
QString terminalText(const QString& text);

} // namespace pttkeys::cli

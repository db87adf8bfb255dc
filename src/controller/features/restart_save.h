// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pttkeys {

// What a save that restarts the device came to. The device stores the BLE
// name and power as they are written and uses them after the restart that
// follows; the value is read back after that restart and compared with what
// was written.
struct RestartSaveOutcome {
    enum class Kind {
        notSent,     // the write or the restart did not go out
        confirmed,   // read back after the restart: what was written
        differs,     // read back after the restart: something else
        unconfirmed, // sent, but the device did not answer the read-back
    };
    Kind kind = Kind::notSent;
    QString written;  // as the device keeps it (the name without what it cannot store)
    QString reported; // what the device reported after the restart
    // Less was written than asked: characters the device cannot store, or
    // more of them than it keeps, were left out.
    bool shortened = false;
};

} // namespace pttkeys

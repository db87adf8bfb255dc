// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "emulator/device_firmware.h"

#include <QString>

namespace pttkeys {

// The demo's emulated device outlives one run of a program, as a real device
// keeps its settings while the tool is closed: its state is a small JSON file
// that the window and the command line share. These read and write it for
// the multi-button and the legacy firmware; any other firmware is left alone.
class DemoState {
public:
    // The file `--demo` keeps the device of `kind` ("multi" or "legacy") in,
    // inside the user's application data folder.
    static QString defaultPath(const QString& kind);

    // Puts the saved state into `firmware`. True when the file was read or
    // does not exist (a new device); false, with the reason, when it exists
    // and cannot be used (not a regular file included: a link is not
    // followed, a FIFO not waited on), in which case the firmware keeps its
    // state.
    //
    // The file may also ask the device to misbehave (`"misbehave":
    // "ignoreWrites"`: it takes every write and keeps nothing of it). A
    // misbehaviour it does not know is left out: the load still succeeds,
    // and `reason` says what was left out.
    static bool load(const QString& path, emulator::DeviceFirmware& firmware, QString& reason);
    // Writes the firmware's state, replacing the file whole; a file that
    // holds it already is not written again (most reports are reads). False,
    // with the reason, when it could not be written: the file then stays as
    // it was, and a link, FIFO or device node there is never replaced.
    static bool save(const QString& path, const emulator::DeviceFirmware& firmware,
                     QString& reason);
};

} // namespace pttkeys

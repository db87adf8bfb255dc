// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// Where the device locks of DeviceLock live and what they say: the folder
// every user shares, the name the demo's device locks under, and who holds
// a device now.
namespace pttkeys::deviceLocks {

// The folder all users share: PTTKEYS_LOCK_FOLDER when set (tests run the
// programs with a temporary one), else /run/lock where the system has it,
// else the temporary folder. A program passes it to DeviceLock::setFolder.
QString sharedFolder();

// The demo's emulated device is the file that keeps its state: with a path
// here, every device path locks under that file's name instead, so two
// programs on one demo device exclude each other as on a real one.
void setDemoState(const QString& statePath);

// Who holds the lock for `devicePath` now ("pttkeys (pid 1234)"), or
// nothing when no other program does (or no locks are taken).
std::optional<QString> holderElsewhere(const QString& devicePath);

} // namespace pttkeys::deviceLocks

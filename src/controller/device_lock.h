// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace pttkeys {

// One program at a time per device: the window and the command line (or two
// command lines, or two users' programs) talking to one device at once would
// take each other's replies, since some replies carry no button number.
// Opening a device takes an advisory lock on a file named after it in a
// folder every user shares (device_lock_places.h); the file says which
// program holds it. The lock goes with the handle, and with the process if
// it dies, so a file left behind by a program that is gone locks nothing.
class DeviceLock {
public:
    DeviceLock() = default;
    ~DeviceLock() { release(); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

    // Where the lock files go, set once at start (deviceLocks::sharedFolder()
    // for the window and the command line, --demo included). Empty (the
    // default, and what tests keep unless they set a temporary folder) takes
    // no locks at all.
    static void setFolder(const QString& folder);
    static QString folder();

    // Takes the lock for `devicePath` (nothing to do when it is already held
    // for it). Nothing when it is held now; otherwise who has the device
    // ("pttkeys-cli (pid 1234)") or why the lock file could not be used.
    std::optional<QString> acquire(const QString& devicePath);
    void release();
    bool held() const { return fd_ >= 0; }
    // Whether another program holds the lock for `devicePath` right now.
    static bool isHeldElsewhere(const QString& devicePath);

private:
    int fd_ = -1;
    QString path_;
};

} // namespace pttkeys

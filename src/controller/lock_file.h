// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The advisory lock on a device's lock file, one implementation per platform
// (lock_file_posix.cpp: flock, which the system drops with the process, so a
// file left by a program that is gone locks nothing; a Windows build
// supplies LockFileEx beside it).
namespace pttkeys::lockfile {

// Opens the lock file, making it if needed so that every user can open it
// (the folder it lives in is shared by all users and keeps them from
// removing each other's files). A link, FIFO or other non-regular file there
// is refused. The handle, or nothing with `error` set.
std::optional<int> open(const QString& file, QString& error);
// Takes the lock without waiting: false when another open file holds it.
bool tryLock(int handle, bool exclusive);
// What the holder wrote into the file (who it is), at most a few hundred bytes.
QByteArray content(int handle);
// Replaces what the file says (this program, once it holds the lock).
void setContent(int handle, const QByteArray& content);
// Closing drops the lock.
void close(int handle);

} // namespace pttkeys::lockfile

// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/device_lock.h"

#include "controller/device_lock_places.h"
#include "controller/lock_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace pttkeys {

namespace {

QString& lockFolder() {
    static QString folder;
    return folder;
}

QString& demoState() {
    static QString path;
    return path;
}

// "/dev/hidraw3" -> "<folder>/pttkeys-dev_hidraw3.lock"; any character but
// letters, digits, '.' and '-' becomes '_', so the name stays in the folder.
// A name too long for a file name is cut and told apart by a hash of the
// whole path.
QString lockFileFor(const QString& devicePath) {
    const QString device = demoState().isEmpty() ? devicePath : demoState();
    QString name;
    for (const QChar c : device)
        name += c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-')
                    ? c
                    : QLatin1Char('_');
    while (name.startsWith(QLatin1Char('_')))
        name.remove(0, 1);
    constexpr qsizetype kLongest = 120;
    if (name.size() > kLongest)
        name = name.right(kLongest) + QLatin1Char('-') +
               QString::fromLatin1(
                   QCryptographicHash::hash(device.toUtf8(), QCryptographicHash::Sha256)
                       .toHex()
                       .left(16));
    return QDir(lockFolder()).filePath(QStringLiteral("pttkeys-%1.lock").arg(name));
}

// "pttkeys-cli (pid 1234)" from what the holder wrote into the file. The
// file is shared by every user: only a number and a plain program name are
// taken from it.
QString holderOf(int handle) {
    const QStringList lines =
        QString::fromUtf8(lockfile::content(handle)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    bool isNumber = false;
    const qint64 pid = lines.size() >= 2 ? lines[0].toLongLong(&isNumber) : 0;
    const bool plainName = lines.size() >= 2 && !lines[1].isEmpty() && lines[1].size() <= 64 &&
                           std::all_of(lines[1].begin(), lines[1].end(), [](QChar c) {
                               return c.isLetterOrNumber() || c == QLatin1Char('-') ||
                                      c == QLatin1Char('_') || c == QLatin1Char('.');
                           });
    if (!isNumber || pid <= 0 || !plainName)
        return QStringLiteral("another program");
    return QStringLiteral("%1 (pid %2)").arg(lines[1]).arg(pid);
}

} // namespace

void DeviceLock::setFolder(const QString& folder) {
    lockFolder() = folder;
}

QString DeviceLock::folder() {
    return lockFolder();
}

QString deviceLocks::sharedFolder() {
    const QString asked = qEnvironmentVariable("PTTKEYS_LOCK_FOLDER");
    if (!asked.isEmpty())
        return asked;
    const QFileInfo runLock(QStringLiteral("/run/lock"));
    if (runLock.isDir() && runLock.isWritable())
        return runLock.filePath();
    return QDir::tempPath();
}

void deviceLocks::setDemoState(const QString& statePath) {
    demoState() = statePath.isEmpty() ? QString() : QFileInfo(statePath).absoluteFilePath();
}

std::optional<QString> DeviceLock::acquire(const QString& devicePath) {
    if (lockFolder().isEmpty())
        return std::nullopt;
    if (held() && path_ == devicePath)
        return std::nullopt;
    release();
    const QString file = lockFileFor(devicePath);
    QString error;
    const std::optional<int> handle = lockfile::open(file, error);
    if (!handle)
        return QStringLiteral("the lock file %1 cannot be used: %2").arg(file, error);
    if (!lockfile::tryLock(*handle, true)) {
        const QString holder = holderOf(*handle);
        lockfile::close(*handle);
        return holder;
    }
    // Who holds it, for the message the next program shows.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    lockfile::setContent(*handle, QStringLiteral("%1\n%2\n")
                                      .arg(QCoreApplication::applicationPid())
                                      .arg(program.isEmpty() ? QStringLiteral("pttkeys") : program)
                                      .toUtf8());
    fd_ = *handle;
    path_ = devicePath;
    return std::nullopt;
}

void DeviceLock::release() {
    if (fd_ < 0)
        return;
    // The file stays: removing it could let two programs lock two files of
    // the same name. Closing drops the lock.
    lockfile::close(fd_);
    fd_ = -1;
    path_.clear();
}

bool DeviceLock::isHeldElsewhere(const QString& devicePath) {
    return deviceLocks::holderElsewhere(devicePath).has_value();
}

std::optional<QString> deviceLocks::holderElsewhere(const QString& devicePath) {
    if (lockFolder().isEmpty())
        return std::nullopt;
    QString error;
    const std::optional<int> handle = lockfile::open(lockFileFor(devicePath), error);
    if (!handle)
        return std::nullopt;
    std::optional<QString> holder;
    if (!lockfile::tryLock(*handle, false))
        holder = holderOf(*handle);
    lockfile::close(*handle);
    return holder;
}

} // namespace pttkeys

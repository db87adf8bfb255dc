// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/device_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pttkeys {

namespace {

QString& lockFolder() {
    static QString folder;
    return folder;
}

// "/dev/hidraw3" -> "<folder>/pttkeys-dev_hidraw3.lock"; any character but
// letters, digits, '.' and '-' becomes '_', so the name stays in the folder.
QString lockFileFor(const QString& devicePath) {
    QString name;
    for (const QChar c : devicePath)
        name += c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-')
                    ? c
                    : QLatin1Char('_');
    while (name.startsWith(QLatin1Char('_')))
        name.remove(0, 1);
    return QDir(lockFolder()).filePath(QStringLiteral("pttkeys-%1.lock").arg(name));
}

int openLockFile(const QString& file) {
    return ::open(QFile::encodeName(file).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                  0600);
}

// "pttkeys-cli (pid 1234)" from what the holder wrote into the file.
QString holderOf(int fd) {
    char buffer[256] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    const QStringList lines =
        QString::fromUtf8(buffer, n > 0 ? n : 0).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() < 2)
        return QStringLiteral("another program");
    return QStringLiteral("%1 (pid %2)").arg(lines[1], lines[0]);
}

} // namespace

void DeviceLock::setFolder(const QString& folder) {
    lockFolder() = folder;
}

QString DeviceLock::folder() {
    return lockFolder();
}

std::optional<QString> DeviceLock::acquire(const QString& devicePath) {
    if (lockFolder().isEmpty())
        return std::nullopt;
    if (held() && path_ == devicePath)
        return std::nullopt;
    release();
    QDir().mkpath(lockFolder());
    const QString file = lockFileFor(devicePath);
    const int fd = openLockFile(file);
    if (fd < 0)
        return QStringLiteral("the lock file %1 cannot be used: %2")
            .arg(file, QString::fromLocal8Bit(std::strerror(errno)));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const QString holder = holderOf(fd);
        ::close(fd);
        return holder;
    }
    // Who holds it, for the message the next program shows.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QByteArray owner = QStringLiteral("%1\n%2\n")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(program.isEmpty() ? QStringLiteral("pttkeys") : program)
                                 .toUtf8();
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, owner.constData(), owner.size(), 0) < 0) {
        // The lock holds all the same; only the name in the message is missing.
    }
    fd_ = fd;
    path_ = devicePath;
    return std::nullopt;
}

void DeviceLock::release() {
    if (fd_ < 0)
        return;
    // The file stays: removing it could let two programs lock two files of
    // the same name. Closing drops the lock.
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

bool DeviceLock::isHeldElsewhere(const QString& devicePath) {
    if (lockFolder().isEmpty())
        return false;
    const int fd = openLockFile(lockFileFor(devicePath));
    if (fd < 0)
        return false;
    const bool busy = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return busy;
}

} // namespace pttkeys

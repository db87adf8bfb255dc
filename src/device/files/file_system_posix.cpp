// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX answers to file_system.h. A Windows build leaves this file out
// and supplies file_system_windows.cpp (GetFileAttributesW for links and
// reparse points, FlushFileBuffers for the sync).
#include "device/files/file_system.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pttkeys::filesystem {

namespace {

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

NodeKind kindOf(mode_t mode) {
    if (S_ISREG(mode))
        return NodeKind::regular;
    if (S_ISLNK(mode))
        return NodeKind::link;
    if (S_ISFIFO(mode))
        return NodeKind::fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return NodeKind::device;
    if (S_ISDIR(mode))
        return NodeKind::folder;
    return NodeKind::other;
}

} // namespace

NodeKind nodeKind(const QString& path, QString* error) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0)
        return kindOf(status.st_mode);
    if (errno == ENOENT)
        return NodeKind::missing;
    if (error)
        *error = systemError(errno);
    return NodeKind::other;
}

std::optional<QByteArray> readRegular(const QString& path, qint64 limit, QString& error) {
    // O_NONBLOCK: a FIFO that appeared since the caller looked opens at once
    // (and is refused below) instead of waiting for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = errno == ELOOP ? QStringLiteral("it is %1").arg(describe(NodeKind::link))
                               : systemError(errno);
        return std::nullopt;
    }
    struct stat status {};
    std::optional<QByteArray> content;
    if (::fstat(fd, &status) != 0) {
        error = systemError(errno);
    } else if (!S_ISREG(status.st_mode)) {
        error = QStringLiteral("it is %1").arg(describe(kindOf(status.st_mode)));
    } else {
        QByteArray bytes;
        char buffer[16 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                error = systemError(errno);
                break;
            }
            bytes.append(buffer, n);
            if (n == 0 || bytes.size() > limit) {
                content = bytes.left(limit + 1);
                break;
            }
        }
    }
    ::close(fd);
    return content;
}

std::optional<QString> syncToDisk(int handle) {
    if (::fsync(handle) == 0)
        return std::nullopt;
    return systemError(errno);
}

} // namespace pttkeys::filesystem

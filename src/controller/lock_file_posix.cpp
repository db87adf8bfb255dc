// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX side of lock_file.h. A Windows build leaves this file out and
// supplies lock_file_windows.cpp.
#include "controller/lock_file.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pttkeys::lockfile {

std::optional<int> open(const QString& file, QString& error) {
    const QByteArray name = QFile::encodeName(file);
    // O_NONBLOCK: a FIFO planted here must not hold the program up; it is
    // refused below. An existing file is opened without O_CREAT, which the
    // kernel refuses for another user's file in a shared sticky folder.
    constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 3; ++attempt) {
        fd = ::open(name.constData(), kFlags);
        if (fd >= 0 || errno != ENOENT)
            break;
        fd = ::open(name.constData(), kFlags | O_CREAT | O_EXCL, 0666);
        // Every user may lock the file and name themselves in it; the
        // umask would keep that from the others.
        if (fd >= 0)
            ::fchmod(fd, 0666);
        else if (errno != EEXIST)
            break;
    }
    if (fd < 0) {
        error = errno == ELOOP ? QStringLiteral("it is a symbolic link")
                               : QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = QStringLiteral("it is not a regular file");
        ::close(fd);
        return std::nullopt;
    }
    return fd;
}

bool tryLock(int handle, bool exclusive) {
    return ::flock(handle, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
}

QByteArray content(int handle) {
    char buffer[256] = {};
    const ssize_t n = ::pread(handle, buffer, sizeof buffer - 1, 0);
    return QByteArray(buffer, n > 0 ? static_cast<qsizetype>(n) : 0);
}

void setContent(int handle, const QByteArray& content) {
    // The lock holds all the same if this fails; only the name in another
    // program's message is missing.
    if (::ftruncate(handle, 0) == 0 &&
        ::pwrite(handle, content.constData(), static_cast<std::size_t>(content.size()), 0) < 0) {
    }
}

void close(int handle) {
    ::close(handle);
}

} // namespace pttkeys::lockfile

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_file.h"

#include "device/files/own_file.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pttkeys::cli {

namespace {

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString cannotWrite(const QString& path, const QString& why) {
    return QStringLiteral("cannot write %1: %2").arg(path, why);
}

std::optional<QString> writeInto(const QString& path, const QByteArray& data, bool truncate) {
    // No O_CREAT: the node is there and stays what it is.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_NOCTTY | O_CLOEXEC | (truncate ? O_TRUNC : 0));
    if (fd < 0)
        return cannotWrite(path, systemError(errno));
    std::optional<QString> failure = OutputFile::writeAll(fd, data);
    if (::close(fd) != 0 && !failure)
        failure = systemError(errno);
    if (failure)
        return cannotWrite(path, *failure);
    return std::nullopt;
}

} // namespace

std::optional<QString> OutputFile::writeAll(int fd, const QByteArray& data) {
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n =
            ::write(fd, data.constData() + done, static_cast<std::size_t>(data.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return systemError(errno);
        }
        done += n;
    }
    return std::nullopt;
}

std::optional<QString> OutputFile::write(const QString& path, const QByteArray& data) {
    struct stat status {};
    // stat follows symbolic links: a link to a regular file replaces that
    // file, a link to a device writes into the device.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        if (errno != ENOENT)
            return cannotWrite(path, systemError(errno));
        return OwnFile::write(path, data);
    }
    if (S_ISREG(status.st_mode)) {
        // /dev/fd/N and /proc/self/fd/N name an open descriptor, not a
        // place in a folder: write through it.
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (path.startsWith(QLatin1String("/dev/fd/")) || path.startsWith(QLatin1String("/proc/")))
            return writeInto(path, data, true);
        // The file the link leads to is replaced, keeping its mode; the
        // link stays.
        return OwnFile::write(canonical, data);
    }
    if (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode))
        return writeInto(path, data, false);
    if (S_ISDIR(status.st_mode))
        return cannotWrite(path, QStringLiteral("it is a folder"));
    return cannotWrite(path, QStringLiteral("it is neither a regular file, a FIFO nor a "
                                            "character device"));
}

} // namespace pttkeys::cli

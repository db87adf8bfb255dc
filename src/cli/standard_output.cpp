// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/standard_output.h"

#include "cli/output_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace pttkeys::cli {

StandardOutput::StandardOutput(int fd, QObject* parent) : QIODevice(parent), fd_(fd) {
    // An open descriptor passes this test whatever it refers to; only EBADF means that nothing
    // holds the number.
    if (::fcntl(fd_, F_GETFD) < 0 && errno == EBADF) {
        closedAtStart_ = true;
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // open() returns the lowest free number, which may already be fd_; closing it then would
        // free the number again.
        if (null >= 0 && null != fd_) {
            ::dup2(null, fd_);
            ::close(null);
        }
    }
    // Unbuffered, so failure() is up to date as soon as a write returns.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 StandardOutput::readData(char*, qint64) {
    return -1;
}

qint64 StandardOutput::writeData(const char* data, qint64 size) {
    if (closedAtStart_) {
        if (failure_.isEmpty())
            failure_ = QStringLiteral("standard output is closed");
        return -1;
    }
    // fromRawData() does not copy, which is enough because writeAll() is done with the bytes
    // before this returns.
    const auto failure = OutputFile::writeAll(fd_, QByteArray::fromRawData(data, size));
    if (failure) {
        if (failure_.isEmpty())
            failure_ = *failure;
        return -1;
    }
    return size;
}

} // namespace pttkeys::cli

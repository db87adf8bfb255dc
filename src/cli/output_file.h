// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace pttkeys::cli {

// Where `dump -o PATH` puts a profile. A missing path or a regular file is
// replaced atomically (a temporary file beside it, renamed over it), so a
// failed write never leaves half a profile. Anything else that can take a
// stream of bytes (a FIFO, a character device such as /dev/null, /dev/stdout)
// is written into directly: renaming over it would replace a special file
// with a regular one. Directories, block devices and sockets are refused.
// (The command line sends "-" and /dev/stdout through its own output
// stream, which tells a failed write.)
class OutputFile {
public:
    // Nothing when every byte was written and the file closed; otherwise why
    // not ("cannot write /x/y: No space left on device"). A temporary file
    // never outlives a failure.
    static std::optional<QString> write(const QString& path, const QByteArray& data);

    // Writes all of `data` to the open descriptor `fd`, going on after short
    // writes and interrupts. Nothing, or the system's reason.
    static std::optional<QString> writeAll(int fd, const QByteArray& data);
};

} // namespace pttkeys::cli

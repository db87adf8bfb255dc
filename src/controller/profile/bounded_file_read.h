// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <variant>

namespace pttkeys {

// Reads a whole file, but never more than `limit` bytes. The limit counts the
// bytes actually read, not the size the file claims: /dev/zero, a FIFO or a
// process substitution report a size of 0 and never end.
struct BoundedFileRead {
    struct TooLarge {};
    // The content; TooLarge once more than `limit` bytes arrived; or the
    // reason the file could not be read.
    using Result = std::variant<QByteArray, TooLarge, QString>;
    static Result read(const QString& path, qint64 limit);
};

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/bounded_file_read.h"

#include <QFile>
#include <algorithm>

namespace pttkeys {

// Reads the file in chunks of at most 64 KiB until a read brings nothing, and gives up once the
// content passes the limit.
BoundedFileRead::Result BoundedFileRead::read(const QString& path, qint64 limit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return file.errorString();
    QByteArray content;
    constexpr qint64 kChunk = 64 * 1024;
    for (;;) {
        // One byte past the limit tells "exactly the limit" from "more".
        const qint64 room = limit + 1 - content.size();
        const qsizetype before = content.size();
        // For a limit of 0 or more, room is at least 1 here, so a read of 0 bytes means the end.
        content.resize(before + static_cast<qsizetype>(std::min(kChunk, room)));
        const qint64 n = file.read(content.data() + before, content.size() - before);
        if (n < 0)
            return file.errorString();
        content.resize(before + static_cast<qsizetype>(n));
        if (content.size() > limit)
            return TooLarge{};
        if (n == 0)
            return content;
    }
}

} // namespace pttkeys

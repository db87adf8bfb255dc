// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace pttkeys {

// The files this tool keeps for itself: the values it last wrote to each
// device, the demo device's state, snapshots, and the profile a dump
// replaces. They are written only through here, so that
// - a full disk or any other failed write leaves the old file exactly as it
//   was (written to a temporary file beside it, flushed, checked, synced,
//   then renamed over it);
// - a symbolic link, a FIFO, a device node or a folder at the path is
//   refused with a reason, never followed, replaced or waited on;
// - a file that already holds the content is not written at all.
class OwnFile {
public:
    struct Missing {};
    // The content; Missing when nothing is at the path; otherwise why the
    // file cannot be used ("it is a symbolic link", "larger than 65536
    // bytes", the system's reason).
    using Read = std::variant<QByteArray, Missing, QString>;

    // Reads at most `limit` bytes of a regular file, without following a
    // link and without waiting on a FIFO.
    static Read read(const QString& path, qint64 limit);

    // Nothing when the file holds `content` afterwards; otherwise why not
    // ("cannot write /x/y: No space left on device"), the old file untouched.
    static std::optional<QString> write(const QString& path, const QByteArray& content);

    // As write(), for a file that must be new, readable by its owner only:
    // anything already at the path is left alone and refused.
    static std::optional<QString> writeNew(const QString& path, const QByteArray& content);
};

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/files/own_file.h"

#include "device/files/file_system.h"

#include <QSaveFile>
#include <cerrno>

namespace pttkeys {

namespace {

using filesystem::NodeKind;

QString cannotWrite(const QString& path, const QString& why) {
    return QStringLiteral("cannot write %1: %2").arg(path, why);
}

// Why nothing may be written at `path`, or nothing when a regular file (or
// nothing) is there.
std::optional<QString> refusal(const QString& path, NodeKind& kind) {
    QString error;
    kind = filesystem::nodeKind(path, &error);
    if (kind == NodeKind::missing || kind == NodeKind::regular)
        return std::nullopt;
    if (!error.isEmpty())
        return cannotWrite(path, error);
    return cannotWrite(path, QStringLiteral("it is %1, which this tool does not replace")
                                 .arg(filesystem::describe(kind)));
}

// Writes into a temporary file beside `path` and renames it over `path`
// once every byte is on the disk. QSaveFile buffers: a failed write shows
// only in flush(), and commit() would rename a short file into place if
// the failure were not caught here first.
std::optional<QString> replace(const QString& path, const QByteArray& content,
                               bool ownerOnly = false) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(path, file.errorString());
    if (ownerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return cannotWrite(path, file.errorString());
    }
    std::optional<QString> failure;
    errno = 0;
    if (file.write(content) != content.size() || !file.flush()) {
        // Qt names a failed flush "Unknown error"; the system's reason for
        // the write that failed (a full disk) is still in errno.
        const int error = errno;
        failure = error != 0 ? qt_error_string(error) : file.errorString();
    } else {
        failure = filesystem::syncToDisk(file.handle());
    }
    if (failure) {
        file.cancelWriting();
        return cannotWrite(path, *failure);
    }
    if (!file.commit())
        return cannotWrite(path, file.errorString());
    return std::nullopt;
}

} // namespace

OwnFile::Read OwnFile::read(const QString& path, qint64 limit) {
    QString error;
    const NodeKind kind = filesystem::nodeKind(path, &error);
    if (kind == NodeKind::missing)
        return Missing{};
    if (!error.isEmpty())
        return error;
    if (kind != NodeKind::regular)
        return QStringLiteral("it is %1").arg(filesystem::describe(kind));
    std::optional<QByteArray> content = filesystem::readRegular(path, limit, error);
    if (!content)
        return error;
    if (content->size() > limit)
        return QStringLiteral("it is larger than %1 bytes").arg(limit);
    return std::move(*content);
}

std::optional<QString> OwnFile::write(const QString& path, const QByteArray& content) {
    NodeKind kind = NodeKind::missing;
    if (auto refused = refusal(path, kind))
        return refused;
    if (kind == NodeKind::regular) {
        // Most runs change nothing: an unchanged file is not touched, so a
        // read-only command cannot lose it on a full disk.
        QString ignored;
        if (filesystem::readRegular(path, content.size(), ignored) == content)
            return std::nullopt;
    }
    return replace(path, content);
}

std::optional<QString> OwnFile::writeNew(const QString& path, const QByteArray& content) {
    NodeKind kind = NodeKind::missing;
    if (auto refused = refusal(path, kind))
        return refused;
    if (kind != NodeKind::missing)
        return cannotWrite(path, QStringLiteral("it exists already"));
    return replace(path, content, true);
}

} // namespace pttkeys

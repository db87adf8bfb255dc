// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The few file-system questions Qt does not answer without following a link
// or opening the file: one implementation per platform
// (file_system_posix.cpp; a Windows build supplies its own beside it).
namespace pttkeys::filesystem {

enum class NodeKind { missing, regular, link, fifo, device, folder, other };

// What is at `path` itself; a link is not followed. `error` gets the
// system's reason when that cannot be told (the kind is then `other`).
NodeKind nodeKind(const QString& path, QString* error = nullptr);

// The whole content of the regular file at `path`, but not more than `limit`
// + 1 bytes. Opened without following a link and without blocking, and
// checked to be a regular file once open. Nothing with `error` set when it
// cannot be read.
std::optional<QByteArray> readRegular(const QString& path, qint64 limit, QString& error);

// Makes what was written through the open `handle` durable before the file
// is renamed into place. Nothing, or the system's reason.
std::optional<QString> syncToDisk(int handle);

// "a symbolic link", "a FIFO", ... for messages.
QString describe(NodeKind kind);

} // namespace pttkeys::filesystem

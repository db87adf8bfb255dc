// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <map>

namespace pttkeys {

struct TableEntry {
    QString text;
    bool addedForEnglish = false; // carries the translator comment of the mended entries
    bool toolMessage = false;     // a message of this tool, not of the original tables
};
using Table = std::map<QString, TableEntry>;

// A file of the repository, found from this source file's place in it, so
// the tests check what translators and developers edit.
QString repositoryFile(const QString& relativePath);

// Reads a .ts source table ("zh_CN", "en_US", "ar_AR") of the repository;
// a missing file, an XML error or a duplicate key fails the calling test.
Table readSourceTable(const QString& tableName);

} // namespace pttkeys

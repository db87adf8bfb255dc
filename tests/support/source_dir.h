// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/clone_paths.h"

#include <QDir>
#include <QString>

namespace pttkeys::test {

// A file of the repository, for tests that read its files (translation
// sources). Neither __FILE__ nor a compile definition names the clone: the
// compiler cache rewrites the one and would miss on the other in every
// other clone, so the folder comes from a generated header.
inline QString sourceFile(const QString& relativePath) {
    return QDir(QStringLiteral(PTTKEYS_SOURCE_DIR)).filePath(relativePath);
}

} // namespace pttkeys::test

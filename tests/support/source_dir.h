#pragma once

#include <QDir>
#include <QString>

namespace pttkeys::test {

// The repository's folder, for tests that read its files (translation
// sources). CTest passes it in the environment rather than the compiler in a
// definition or __FILE__: the compiler cache shares objects between clones
// in different folders, so neither would name this clone.
inline QString sourceFile(const QString& relativePath) {
    return QDir(qEnvironmentVariable("PTTKEYS_SOURCE_DIR", QStringLiteral(".")))
        .filePath(relativePath);
}

} // namespace pttkeys::test

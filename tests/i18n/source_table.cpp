// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/source_table.h"

#include "support/source_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace pttkeys {

// Reads one Qt Linguist .ts file from the source tree into a Table keyed by source text. A file
// that does not open, a duplicate key or broken XML is reported as a test failure but does not
// stop the function, so the caller still gets whatever was read.
QString repositoryFile(const QString& relativePath) {
    return test::sourceFile(relativePath);
}

Table readSourceTable(const QString& tableName) {
    QFile file(repositoryFile(QStringLiteral("translations/pttkeys_%1.ts").arg(tableName)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    Table table;
    QXmlStreamReader xml(&file);
    QString source;
    TableEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            EXPECT_EQ(xml.readElementText(), QStringLiteral("pttkeys"));
        else if (xml.name() == QLatin1String("message"))
            entry = {};
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("extracomment"))
            entry.toolMessage = true, xml.readElementText();
        else if (xml.name() == QLatin1String("translatorcomment"))
            entry.addedForEnglish = true, xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // The entry is stored at this point, so a message's source and remarks have to stand
            // before its translation in the file. For a duplicate key, emplace() keeps the first
            // entry.
            entry.text = xml.readElementText();
            EXPECT_TRUE(table.emplace(source, entry).second)
                << "duplicate key " << source.toStdString() << " in " << tableName.toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return table;
}

} // namespace pttkeys

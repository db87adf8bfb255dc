#include "controller/localization_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace pttkeys {
namespace {

struct TableEntry {
    QString text;
    bool addedForEnglish = false; // carries the translator comment of the mended entries
    bool toolMessage = false;     // a message of this tool, not of the original tables
};
using Table = std::map<QString, TableEntry>;

// Reads a .ts source table of the repository (found next to this test's
// source), so the counts are checked on what translators edit.
Table readSourceTable(const QString& tableName) {
    const QDir repository =
        QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../.."));
    QFile file(repository.filePath(QStringLiteral("translations/pttkeys_%1.ts").arg(tableName)));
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
            entry.text = xml.readElementText();
            EXPECT_TRUE(table.emplace(source, entry).second)
                << "duplicate key " << source.toStdString() << " in " << tableName.toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return table;
}

TEST(TranslationTables, HoldTheDocumentedNumberOfEntries) {
    const Table zh = readSourceTable(QStringLiteral("zh_CN"));
    const Table en = readSourceTable(QStringLiteral("en_US"));
    const Table ar = readSourceTable(QStringLiteral("ar_AR"));
    // Messages of this tool that the original tables lack (marked with an
    // extra comment) come on top of the documented entries.
    auto count = [](const Table& table, bool toolMessages) {
        return std::count_if(table.begin(), table.end(),
                             [&](const auto& e) { return e.second.toolMessage == toolMessages; });
    };
    EXPECT_EQ(count(zh, false), 183);
    EXPECT_EQ(count(zh, true), count(en, true));
    EXPECT_EQ(ar.size(), 18u);

    // 156 English entries of the original table, plus 19 English texts for
    // keys the screens look up, so the English interface never shows Chinese.
    int original = 0;
    int added = 0;
    for (const auto& [key, entry] : en) {
        if (entry.toolMessage)
            continue;
        (entry.addedForEnglish ? added : original) += 1;
        EXPECT_TRUE(zh.count(key)) << key.toStdString();
    }
    EXPECT_EQ(original, 156);
    EXPECT_EQ(added, 19);

    // The keys no screen looks up stay without English text and fall back.
    const std::set<QString> expectedMissing{"Type",      "Buttons", "X",         "Y",
                                            "Media Key", "Mod",     "Key Codes", "Apply Loop"};
    std::set<QString> missing;
    for (const auto& [key, entry] : zh) {
        if (!en.count(key))
            missing.insert(key);
    }
    EXPECT_EQ(missing, expectedMissing);
    for (const auto& [key, entry] : ar)
        EXPECT_TRUE(zh.count(key)) << key.toStdString();
}

TEST(TranslationTables, CompiledTablesMatchTheirSources) {
    for (const QString tableName : {"zh_CN", "en_US", "ar_AR"}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/pttkeys_%1.qm").arg(tableName)))
            << tableName.toStdString();
        for (const auto& [key, entry] : readSourceTable(tableName)) {
            const QByteArray utf8 = key.toUtf8();
            EXPECT_EQ(translator.translate("pttkeys", utf8.constData()), entry.text)
                << tableName.toStdString() << ": " << key.toStdString();
        }
    }
}

} // namespace
} // namespace pttkeys

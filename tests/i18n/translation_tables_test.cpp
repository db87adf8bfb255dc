// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/source_table.h"

#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace pttkeys {
namespace {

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

// The numbers, placeholders and edge spaces of a text, which a translation
// must carry over: the code appends values to texts such as "Max macro
// length: ", and a lost "%1" or a changed mode number would mislead.
std::string fixedParts(const QString& text) {
    QStringList parts;
    static const QRegularExpression numbers(QStringLiteral("%\\d+|\\d+"));
    for (auto it = numbers.globalMatch(text); it.hasNext();)
        parts << it.next().captured();
    if (!text.isEmpty() && text.front().isSpace())
        parts << QStringLiteral("<space before>");
    if (!text.isEmpty() && text.back().isSpace())
        parts << QStringLiteral("<space after>");
    return parts.join(QLatin1Char(' ')).toStdString();
}

bool hasArabicLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.script() == QChar::Script_Arabic; });
}

TEST(TranslationTables, ArabicTranslatesEveryKey) {
    const Table zh = readSourceTable(QStringLiteral("zh_CN"));
    const Table en = readSourceTable(QStringLiteral("en_US"));
    const Table ar = readSourceTable(QStringLiteral("ar_AR"));
    // Names printed on the device or in its protocol, the same in every
    // language; every other Arabic text is Arabic.
    const std::set<QString> keptNames{"ZT-40", "PTT", "PTT1", "PTT2", "PTT3", "Vol+",
                                      "Vol-",  "HID", "#",    "—",    "X",    "Y"};
    std::set<QString> keys;
    for (const Table* table : {&zh, &en})
        for (const auto& [key, entry] : *table)
            keys.insert(key);
    for (const QString& key : keys) {
        const auto found = ar.find(key);
        if (found == ar.end()) {
            ADD_FAILURE() << "no Arabic text for " << key.toStdString();
            continue;
        }
        const QString& arabic = found->second.text;
        const QString english = en.count(key) ? en.at(key).text : key;
        if (keptNames.count(key))
            EXPECT_EQ(arabic, english) << key.toStdString();
        else
            EXPECT_TRUE(hasArabicLetter(arabic))
                << key.toStdString() << ": " << arabic.toStdString();
        EXPECT_EQ(fixedParts(arabic), fixedParts(english)) << key.toStdString();
    }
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

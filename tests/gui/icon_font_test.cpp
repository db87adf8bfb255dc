// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/icon_font.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace pttkeys::test {
namespace {

// Every name of the font package's table finds its own glyph (the table
// built into the program is sorted and searched, and a name such as
// "access-point" is the beginning of others), and an unknown name none.
TEST(IconFontTest, EveryNameOfTheTableFindsItsGlyph) {
    QFile table(
        QStringLiteral("/usr/share/fonts-materialdesignicons-webfont/scss/_variables.scss"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        GTEST_SKIP() << "the icon font package is not installed";
    static const char pattern[] = R"re(^\s*"([a-z0-9-]+)":\s*([0-9A-Fa-f]+),?\s*$)re";
    const QRegularExpression entry(QString::fromLatin1(pattern));
    int names = 0;
    while (!table.atEnd()) {
        const QRegularExpressionMatch match = entry.match(QString::fromUtf8(table.readLine()));
        if (!match.hasMatch())
            continue;
        ++names;
        EXPECT_EQ(Icons::codePoint(match.captured(1)), match.captured(2).toUInt(nullptr, 16))
            << match.captured(1).toStdString();
    }
    EXPECT_GT(names, 1000);
    for (const char* unknown : {"", "access", "access-point-", "zzz-not-an-icon"})
        EXPECT_EQ(Icons::codePoint(QString::fromLatin1(unknown)), 0u) << unknown;
}

} // namespace
} // namespace pttkeys::test

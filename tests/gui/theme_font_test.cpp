// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"
#include "ui/theme/my_fonts.h"

#include <QFontDatabase>
#include <algorithm>

namespace pttkeys::test {
namespace {

// The theme's font names only the families this machine has (Qt would
// look each missing one up through the system's font configuration for
// every size and style), keeps the theme's order, with the Chinese font
// first only in a Chinese window, and follows a language switch.
TEST_F(HomeViewTest, TheThemeFontNamesInstalledFamiliesAndFollowsTheLanguage) {
    const QStringList installed = QFontDatabase::families();
    auto isInstalled = [&](const QString& family) {
        return installed.contains(family, Qt::CaseInsensitive);
    };
    const QString chinese = QStringLiteral("Noto Sans CJK SC");
    const QString arabic = QStringLiteral("Noto Sans Arabic");
    for (const char* code : {"en", "zh", "ar"}) {
        SCOPED_TRACE(code);
        const QStringList families = MyFonts::families(QString::fromLatin1(code));
        ASSERT_FALSE(families.isEmpty());
        // With none of them installed the list stays whole, for Qt to match.
        if (std::any_of(families.begin(), families.end(), isInstalled)) {
            EXPECT_TRUE(std::all_of(families.begin(), families.end(), isInstalled))
                << families.join(u',').toStdString();
        }
        if (families.contains(chinese) && families.contains(arabic)) {
            EXPECT_EQ(families.indexOf(chinese) < families.indexOf(arabic),
                      std::string_view(code) == "zh");
        }
    }

    const QFont saved = QApplication::font();
    QApplication::setFont(MyFonts::font(10));
    start(QStringLiteral("en"));
    EXPECT_TRUE(MyFonts::isThemeFont(QApplication::font()));
    click("languageButton"); // English -> Chinese
    settle();
    EXPECT_EQ(QApplication::font().families(), MyFonts::families(QStringLiteral("zh")));
    QApplication::setFont(saved);
}

} // namespace
} // namespace pttkeys::test

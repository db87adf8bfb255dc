// SPDX-License-Identifier: GPL-3.0-or-later
#include "color_picker_fixture.h"
#include "ui/theme/my_theme.h"

#include <QDir>
#include <QRegularExpression>

namespace pttkeys::test {
namespace {

// Writes pictures of the colour dialog for the documentation when
// PTTKEYS_SCREENSHOT_DIR names a folder, in English and in Chinese;
// otherwise only checks that each renders in its own language.
TEST_F(ColorPickerTest, ScreenshotsInEnglishAndChinese) {
    const QString folder = qEnvironmentVariable("PTTKEYS_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        MyTheme::apply(*qApp);
        QDir().mkpath(folder);
    }
    const QRegularExpression chinese(QStringLiteral("[\\x{4E00}-\\x{9FFF}]"));
    for (const char* language : {"en", "zh"}) {
        LocalizationService::applyLocale(
            LocalizationService::localeOf(QString::fromLatin1(language)));
        open(QColor(0x3B, 0x82, 0xF6));
        // A mid-way colour, so both markers stand away from the edges.
        QTest::mouseClick(square(), Qt::LeftButton, {}, QPoint(250, 60));
        const bool isChinese = QString::fromLatin1(language) == QLatin1String("zh");
        for (const char* name : {"colorPickerTitle"})
            EXPECT_EQ(part<QLabel>(name)->text().contains(chinese), isChinese);
        for (const char* name : {"colorPickerCancel", "colorPickerConfirm"})
            EXPECT_EQ(part<QPushButton>(name)->text().contains(chinese), isChinese);

        const QPixmap picture = dialog_->grab();
        ASSERT_FALSE(picture.isNull());
        if (!folder.isEmpty()) {
            const QString file =
                QStringLiteral("color-picker-%1.png").arg(QString::fromLatin1(language));
            EXPECT_TRUE(picture.save(QDir(folder).filePath(file)));
        }
        dialog_->reject();
        EXPECT_TRUE(QTest::qWaitFor([this] { return dialog_.isNull(); }));
    }
    if (!folder.isEmpty())
        qApp->setStyleSheet(QString());
}

} // namespace
} // namespace pttkeys::test

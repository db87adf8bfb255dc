// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"
#include "ui/theme/my_theme.h"

#include <QDir>

namespace pttkeys::test {
namespace {

// Pictures of the legacy key screen, read from an emulated older device
// whose first button holds Ctrl+Shift+A in "Click" mode, written when
// PTTKEYS_SCREENSHOT_DIR names a folder (legacy-en.png, legacy-zh.png).
TEST_F(HomeViewTest, LegacyScreenScreenshots) {
    const QString folder = qEnvironmentVariable("PTTKEYS_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set PTTKEYS_SCREENSHOT_DIR to render the pictures";
    if (!folder.isEmpty()) {
        MyTheme::apply(*qApp);
        QDir().mkpath(folder);
    }
    for (const char* language : {"en", "zh"}) {
        start(QString::fromLatin1(language));
        view_->resize(1100, 900);
        // As the program starts: the key tables of the start language.
        controller().language().matchKeyTablesToStartLanguage();
        auto device = emulated_->attachLegacy();
        emulator::LegacyAssignment assignment;
        assignment.workMode = 1;
        assignment.dataType = 3;
        assignment.data = {0x03, 0x00, 0x04};
        device->setAssignment(1, assignment);
        emulated_->scan();
        settle();
        EXPECT_EQ(controller().legacyAssignment().selectedKeys().size(), 1);
        EXPECT_EQ(controller().legacyAssignment().selectedSpecialKeys().size(), 2);

        const QPixmap picture = view_->grab();
        ASSERT_FALSE(picture.isNull()) << language;
        if (!folder.isEmpty()) {
            const QString file = QStringLiteral("legacy-%1.png").arg(QLatin1String(language));
            EXPECT_TRUE(picture.save(QDir(folder).filePath(file)));
        }
        view_.reset();
        emulated_.reset();
    }
    if (!folder.isEmpty())
        qApp->setStyleSheet(QString());
}

} // namespace
} // namespace pttkeys::test

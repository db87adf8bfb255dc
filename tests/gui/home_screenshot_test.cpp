// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/translate.h"
#include "home_view_fixture.h"
#include "ui/home/tab_row.h"
#include "ui/home/tabs.h"
#include "ui/theme/my_theme.h"
#include "ui/toast/custom_snack_bar.h"

#include <QDir>

namespace pttkeys::test {
namespace {

// Writes pictures of the home screen for the documentation when
// PTTKEYS_SCREENSHOT_DIR names a folder: the legacy layout and every tab of
// the multi-button layout, in English and in Chinese.
TEST_F(HomeViewTest, ScreenshotsOfEveryLayoutAndTab) {
    const QString folder = qEnvironmentVariable("PTTKEYS_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set PTTKEYS_SCREENSHOT_DIR to render the pictures";
    if (!folder.isEmpty()) {
        MyTheme::apply(*qApp);
        QDir().mkpath(folder);
    }
    // An ASSERT in here leaves only this lambda, not the test: a picture that comes out empty is
    // reported and the loop goes on to the next.
    auto save = [&](const QString& name) {
        settle();
        const QPixmap picture = view_->grab();
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        if (!folder.isEmpty()) {
            EXPECT_TRUE(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        }
    };

    for (const char* language : {"en", "zh"}) {
        start(QString::fromLatin1(language));
        // One fixed size keeps the pictures of both languages comparable.
        view_->resize(1100, 720);
        const QString prefix = QStringLiteral("home-%1-").arg(QString::fromLatin1(language));
        save(prefix + QStringLiteral("legacy-no-device"));

        emulated_->attachMultiButton();
        emulated_->scan();
        for (int index = 0; index < TabRow::kTabCount; ++index) {
            controller().changeTab(index);
            ASSERT_TRUE(emulated_->waitIdle());
            // mid(3) drops the leading "tab" of the object name. With tabMacroEditor at index 2,
            // the English picture becomes home-en-tab2-macroeditor.png.
            save(prefix + QStringLiteral("tab%1-").arg(index) +
                 QString::fromLatin1(tabTable()[static_cast<std::size_t>(index)].objectName)
                     .mid(3)
                     .toLower());
        }
        controller().changeTab(0);
        ASSERT_TRUE(emulated_->waitIdle());
        // The text is looked up only now, after start() has set the language, so the toast matches
        // the rest of the picture.
        CustomSnackBar::showSuccess(translated("Settings saved successfully!"));
        save(prefix + QStringLiteral("toast"));
        // The view was built on a reference to the controller that emulated_ owns, so it has to go
        // first.
        view_.reset();
        emulated_.reset();
    }
    if (!folder.isEmpty()) {
        // The style sheet belongs to the application and would otherwise stay on for the tests
        // that follow.
        qApp->setStyleSheet(QString());
    }
}

} // namespace
} // namespace pttkeys::test

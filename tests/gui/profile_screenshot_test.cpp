// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/translate.h"
#include "home_view_fixture.h"
#include "screenshot_folder.h"
#include "ui/theme/my_styles.h"
#include "ui/theme/my_theme.h"
#include "ui/toast/app_snack_bar.h"

#include <QDir>
#include <QMenu>

namespace pttkeys::test {
namespace {

// Pictures of the toast that offers "Undo" and of the product menu with the
// profile entries, in English, Chinese and Arabic, when
// PTTKEYS_SCREENSHOT_DIR names a folder.
TEST_F(HomeViewTest, ScreenshotsOfTheUndoToastAndTheProfileEntries) {
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set PTTKEYS_SCREENSHOT_DIR to render the pictures";
    for (const char* language : {"en", "zh", "ar"}) {
        start(QString::fromLatin1(language));
        view_->resize(1100, 720);
        emulated_->attachMultiButton();
        emulated_->scan();
        settle();
        showAppSnackBarWithAction(translated("Factory reset successful!"), MyStyles::success(),
                                  translated("Undo"), {});
        settle();
        const QString prefix = QStringLiteral("profile-%1-").arg(QString::fromLatin1(language));
        EXPECT_TRUE(
            view_->grab().save(QDir(folder).filePath(prefix + QStringLiteral("undo-toast.png"))));

        auto* menu = view_->findChild<QMenu*>(QStringLiteral("productMenu"));
        ASSERT_NE(menu, nullptr);
        menu->popup(view_->mapToGlobal(QPoint(10, 50)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        EXPECT_TRUE(menu->grab().save(QDir(folder).filePath(prefix + QStringLiteral("menu.png"))));
        menu->hide();
        view_.reset();
        emulated_.reset();
    }
    qApp->setStyleSheet(QString());
}

} // namespace
} // namespace pttkeys::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"
#include "screenshot_folder.h"
#include "ui/dialogs/permission_dialog.h"
#include "ui/home/tab_row.h"
#include "ui/home/tabs.h"
#include "ui/theme/my_theme.h"

#include <QDir>

namespace pttkeys::test {
namespace {

// Writes pictures for the documentation when PTTKEYS_SCREENSHOT_DIR names a
// folder: every screen in Arabic (right to left, keyboards unmirrored),
// every screen at 800 x 600 in each language, the English screens at
// 1920 x 1200, and the connection help in Arabic.
TEST_F(HomeViewTest, ScreenshotsInArabicAndAtSmallAndLargeSizes) {
    // The folder decides whether the test runs at all: an empty answer skips it, so an ordinary
    // test run writes no files.
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set PTTKEYS_SCREENSHOT_DIR to render the pictures";
    // Settling first lets pending layout and language changes reach the window before it is
    // grabbed. The ASSERT inside the lambda returns from the lambda alone, so one empty picture is
    // reported as a failure while the later ones are still tried.
    auto save = [&](const QString& name) {
        settle();
        const QPixmap picture = view_->grab();
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        EXPECT_TRUE(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
    };
    // Drops the first three characters of the tab's object name and lowers the rest, so
    // "tabKeyConfig" gives "keyconfig" in the file name.
    auto tabName = [](int index) {
        return QString::fromLatin1(tabTable()[static_cast<std::size_t>(index)].objectName)
            .mid(3)
            .toLower();
    };

    struct Run {
        const char* language;
        QSize size;
        QString prefix;
        bool everyTab;
    };
    const Run runs[] = {
        {"ar", {1100, 760}, QStringLiteral("home-ar-"), true},
        {"en", {800, 600}, QStringLiteral("home-en-800x600-"), true},
        {"zh", {800, 600}, QStringLiteral("home-zh-800x600-"), true},
        {"ar", {800, 600}, QStringLiteral("home-ar-800x600-"), true},
        {"en", {1920, 1200}, QStringLiteral("home-en-1920x1200-"), false},
    };
    for (const Run& run : runs) {
        start(QString::fromLatin1(run.language));
        view_->resize(run.size);
        emulated_->attachLegacy();
        emulated_->scan();
        save(run.prefix + QStringLiteral("legacy"));

        // Each run needs two devices, so the window and then the emulated controller are torn down
        // here, and start() sets up a new pair.
        view_.reset();
        emulated_.reset();
        start(QString::fromLatin1(run.language));
        view_->resize(run.size);
        emulated_->attachMultiButton();
        emulated_->scan();
        for (int index = 0; index < TabRow::kTabCount; ++index) {
            // A run without everyTab pictures tabs 1 and 2 alone, which gives the 1920 x 1200 run
            // three pictures with the legacy one.
            if (!run.everyTab && index != 1 && index != 2)
                continue;
            controller().changeTab(index);
            ASSERT_TRUE(emulated_->waitIdle());
            save(run.prefix + QStringLiteral("tab%1-").arg(index) + tabName(index));
        }
        view_.reset();
        emulated_.reset();
    }

    // The commands inside the Arabic sentences read as typed.
    start(QStringLiteral("ar"));
    // The dialog lives on the stack and has the window as its parent, so it must be destroyed
    // before the window is. Leaving the test body does that, ahead of the fixture's own cleanup.
    PermissionDialog help(QString{}, view_.get());
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    settle();
    savePicture(&help, folder, QStringLiteral("permission-dialog-ar-not-attached"));
    help.close();
    // The style sheet belongs to the application object, which outlives this test, so it is
    // emptied for the tests that run after it in the same process.
    qApp->setStyleSheet(QString());
}

} // namespace
} // namespace pttkeys::test

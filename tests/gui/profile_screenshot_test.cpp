// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/quick_presets.h"
#include "controller/profile/profile_changes.h"
#include "controller/translate.h"
#include "home_view_fixture.h"
#include "screenshot_folder.h"
#include "ui/dialogs/import_summary_dialog.h"
#include "ui/theme/my_styles.h"
#include "ui/theme/my_theme.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QDir>
#include <QMenu>
#include <QPushButton>

namespace pttkeys::test {
namespace {

// Pictures of the toast that offers "Undo" and of the product menu with the
// profile entries, in English, Chinese and Arabic, when
// PTTKEYS_SCREENSHOT_DIR names a folder.
TEST_F(HomeViewTest, ScreenshotsOfTheUndoToastAndTheProfileEntries) {
    // An ordinary run has no folder set and skips, so pictures are made on request.
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set PTTKEYS_SCREENSHOT_DIR to render the pictures";
    for (const char* language : {"en", "zh", "ar"}) {
        start(QString::fromLatin1(language));
        // A fixed size keeps the pictures of the three languages comparable.
        view_->resize(1100, 720);
        emulated_->attachMultiButton();
        emulated_->scan();
        settle();
        // The toast is shown directly, with no reset behind it. The action is empty because the
        // picture needs the button, not its effect.
        showAppSnackBarWithAction(translated("Factory reset successful!"), MyStyles::success(),
                                  translated("Undo"), {});
        settle();
        // The language becomes part of the file name, as in "profile-ar-menu.png", so the passes
        // do not overwrite each other.
        const QString prefix = QStringLiteral("profile-%1-").arg(QString::fromLatin1(language));
        EXPECT_TRUE(
            view_->grab().save(QDir(folder).filePath(prefix + QStringLiteral("undo-toast.png"))));

        auto* menu = view_->findChild<QMenu*>(QStringLiteral("productMenu"));
        ASSERT_NE(menu, nullptr);
        // popup() returns at once, where exec() would block until the menu closes and the picture
        // could not be taken.
        menu->popup(view_->mapToGlobal(QPoint(10, 50)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        EXPECT_TRUE(menu->grab().save(QDir(folder).filePath(prefix + QStringLiteral("menu.png"))));
        menu->hide();
        // The window goes first, while the emulated side it was connected to still exists. The
        // next pass builds both anew in its own language.
        view_.reset();
        emulated_.reset();
    }
    // The style sheet belongs to the application and outlives the window, so it is cleared for the
    // tests that follow.
    qApp->setStyleSheet(QString());
}

// The question before an import (what it changes, old → new) and a
// preset's message with its focused Undo, in the three languages.
TEST_F(HomeViewTest, ScreenshotsOfTheImportSummaryAndTheUndoMessage) {
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set PTTKEYS_SCREENSHOT_DIR to render the pictures";
    Profile device;
    // No device is read for the summary: two small profiles are built by hand, which makes its
    // content the same on each run.
    device.buttonCount = 2;
    device.macroLen = 8;
    // Keeps the list in step with buttonCount; the lines below index both entries.
    device.buttons.resize(2);
    device.bleName = QStringLiteral("PTT Button");
    // Starts as an exact copy, so the summary lists just the differences set below: some on each
    // of the two buttons and one in the device settings.
    Profile incoming = device;
    incoming.buttons[0].mode = 3;
    incoming.buttons[0].pressMacro.resize(2);
    incoming.buttons[1].lighting.color = {0x12, 0x34, 0x56};
    incoming.buttons[1].loopInterval = 300;
    incoming.bleName = QStringLiteral("Studio");
    for (const char* language : {"en", "zh", "ar"}) {
        start(QString::fromLatin1(language));
        view_->resize(1100, 720);
        emulated_->attachMultiButton();
        emulated_->scan();
        settle();
        const QString prefix = QStringLiteral("profile-%1-").arg(QString::fromLatin1(language));

        showAppSnackBarWithAction(QuickPresets::doneText(2), MyStyles::success(),
                                  translated("Undo"), {});
        // Focus is set before the picture so that the focused look of the button is part of it.
        currentSnackBar()->actionButton()->setFocus();
        settle();
        savePicture(view_.get(), folder, prefix + QStringLiteral("undo-message"));

        {
            // The dialog lives on the stack but has the window as its parent. The inner scope ends
            // it before view_.reset(); otherwise the window would delete a child it must not free.
            ImportSummaryDialog dialog(QStringLiteral("desk.json"),
                                       profileChanges(device, incoming), view_.get());
            dialog.resize(620, 420);
            dialog.show();
            // Waits for the window system to show the dialog, so the picture holds a finished
            // layout.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            savePicture(&dialog, folder, prefix + QStringLiteral("import-summary"));
            dialog.hide();
        }
        view_.reset();
        emulated_.reset();
    }
    qApp->setStyleSheet(QString());
}

} // namespace
} // namespace pttkeys::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/localization_service.h"
#include "support/fake_screen_capture.h"
#include "ui/dialogs/key_picker_dialog.h"
#include "ui/dialogs/media_picker_dialog.h"
#include "ui/panels/macro/macro_editor_style.h"
#include "ui/panels/macro/macro_editor_view.h"
#include "ui/theme/my_styles.h"
#include "ui/theme/my_theme.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace pttkeys::test {
namespace {

using protocol::MacroEntry;

// Both macros with one step of every kind: keys, an absolute and a relative
// mouse step, a media key and raw bytes.
void fillSample(MacroEditorView& view) {
    view.setKeyMode(1);
    view.setNoDevice(false);
    view.setPressEntries({
        MacroEntry(0, 6, 8, 20, {0x03, 0, 0x10, 0, 0, 0, 0, 0}), // Ctrl+Shift+M
        MacroEntry(1, 3, 6, 50, {1, 0x00, 0x40, 0x00, 0x40, 0}),
        MacroEntry(2, 5, 2, 20, {0xE9, 0}),
        MacroEntry(3, 4, 3, 10, {0x01, 0x02, 0xFF}),
    });
    view.setReleaseEntries({
        MacroEntry(8, 7, 4, 20, {0, 0, 0, -1}),
        MacroEntry(9, 6, 8, 10, {0, 0, 0, 0, 0, 0, 0, 0}),
    });
}

void save(QWidget& widget, const QString& folder, const QString& name) {
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The picture shows no focus frame on whichever control came first.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    const QPixmap picture = widget.grab();
    ASSERT_FALSE(picture.isNull()) << name.toStdString();
    EXPECT_TRUE(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

} // namespace

// Writes pictures of the macro editor and its two pickers for the
// documentation when PTTKEYS_SCREENSHOT_DIR names a folder.
TEST(MacroEditorScreenshot, EditorAndPickersInEveryLanguage) {
    const QString folder = qEnvironmentVariable("PTTKEYS_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set PTTKEYS_SCREENSHOT_DIR to render the pictures";
    QDir().mkpath(folder);
    MyTheme::apply(*qApp);
    FakeScreenCapture capture(1920, 1080);
    for (const char* language : {"en", "zh", "ar"}) {
        LocalizationService::applyLocale(
            LocalizationService::localeOf(QString::fromLatin1(language)));
        QApplication::setLayoutDirection(
            QLatin1String(language) == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        const QString suffix = QStringLiteral("-") + QString::fromLatin1(language);

        // The view sits on the window background, as in its tab.
        QWidget page;
        page.setObjectName(QStringLiteral("bodyContent"));
        page.setStyleSheet(macroEditorStyleSheet()); // as the tab table does
        auto* layout = new QVBoxLayout(&page);
        layout->setContentsMargins(16, 16, 16, 16);
        auto* view = new MacroEditorView;
        view->setScreenCapture(&capture);
        fillSample(*view);
        layout->addWidget(view);
        page.resize(1000, 760);
        save(page, folder, QStringLiteral("macro-editor") + suffix);

        // On an 800x600 screen (less the window frame) the picker fits and
        // scrolls.
        KeyPickerDialog keys({0x03, 0, 0x10, 0x19, 0x52, 0, 0, 0});
        keys.fitInto(QSize(800 - 16, 600 - 48));
        save(keys, folder, QStringLiteral("key-picker-800x600") + suffix);

        MediaPickerDialog media(0xE9);
        save(media, folder, QStringLiteral("media-picker") + suffix);
    }
    LocalizationService::applyLocale(LocalizationService::defaultLanguage());
    QApplication::setLayoutDirection(Qt::LeftToRight);
    qApp->setStyleSheet(QString());
}

} // namespace pttkeys::test

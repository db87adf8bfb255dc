// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/localization_service.h"
#include "support/emulated_controller.h"
#include "ui/widgets/keyboard_gen.h"

#include <QDir>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;

namespace {

// The five keyboards at the sizes of the legacy key screen, one above the
// other as there: mouse, media, then main keyboard, navigation and keypad.
std::unique_ptr<QWidget> keyboardSheet(HomeController& c) {
    // The sheet owns everything made below: adding a widget to a layout gives it a parent, so the
    // plain new calls need no delete.
    auto sheet = std::make_unique<QWidget>();
    // Makes the widget paint its own background, using the palette's Window colour set next.
    sheet->setAutoFillBackground(true);
    QPalette palette = sheet->palette();
    palette.setColor(QPalette::Window, QColor(0xF3, 0xF4, 0xF6));
    sheet->setPalette(palette);
    auto* column = new QVBoxLayout(sheet.get());
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    column->addWidget(new KeyboardGen(c, c.legacyAssignment().mouseKeyboardEntityLists(),
                                      VirtualKeyboardType::mouse, 34, 204),
                      0, Qt::AlignLeft);
    column->addWidget(new KeyboardGen(c, c.legacyAssignment().computerKeyboardEntityLists(),
                                      VirtualKeyboardType::computer, 36, 760),
                      0, Qt::AlignLeft);
    // The three blocks keep the keyboard's order in every language, as on
    // the key screen.
    auto* rowBox = new QWidget;
    // Set on the row itself, because a widget with its own direction does not take over its
    // parent's. The Arabic picture later turns the whole sheet right to left, and this row must
    // not follow.
    rowBox->setLayoutDirection(Qt::LeftToRight);
    auto* row = new QHBoxLayout(rowBox);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(new KeyboardGen(c, c.legacyAssignment().alphabetKeyboardEntityLists(),
                                   VirtualKeyboardType::alphabet, 220, 540),
                   0, Qt::AlignTop);
    row->addWidget(new KeyboardGen(c, c.legacyAssignment().navigationKeyboardEntityLists(),
                                   VirtualKeyboardType::navigation, 220, 140),
                   0, Qt::AlignTop);
    row->addWidget(new KeyboardGen(c, c.legacyAssignment().numericKeyboardEntityLists(),
                                   VirtualKeyboardType::numeric, 220, 140),
                   0, Qt::AlignTop);
    // Takes up the spare width, so the three blocks stay together at the left.
    row->addStretch();
    column->addWidget(rowBox);
    return sheet;
}

// Marks one modifier and one letter-block key, so the pictures show selected keys as well. The key
// is looked up in the current tables, so these must be chosen before the call.
void markSample(HomeController& c) {
    c.legacyAssignment()._procMod(0x02);
    c.legacyAssignment().selectKey(c.legacyAssignment().alphabetKeyboardEntityLists(), "04");
    c.update();
}

} // namespace

// Writes pictures of the keyboards for the documentation when
// PTTKEYS_SCREENSHOT_DIR names a folder.
TEST(KeyboardScreenshot, RendersEveryLanguage) {
    // An unset variable and an empty one both read as an empty string, so an ordinary test run
    // skips the rendering.
    const QString folder = qEnvironmentVariable("PTTKEYS_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set PTTKEYS_SCREENSHOT_DIR to render the pictures";
    struct Sheet {
        KeyTableVariant variant;
        const char* language;
        const char* file;
    };
    for (const Sheet& shown : {Sheet{KeyTableVariant::english, "en", "keyboards-en.png"},
                               Sheet{KeyTableVariant::chinese, "zh", "keyboards-zh.png"},
                               Sheet{KeyTableVariant::english, "ar", "keyboards-ar.png"}}) {
        const KeyTableVariant variant = shown.variant;
        const char* file = shown.file;
        // Arabic uses the English tables in a right-to-left window, whose
        // keys still read as printed.
        LocalizationService::applyLocale(
            LocalizationService::localeOf(QString::fromLatin1(shown.language)));
        // A new controller for each picture keeps the marks and tables of one language out of the
        // next.
        EmulatedController rig;
        HomeController& c = rig.controller();
        c.legacyAssignment().replaceKeyTables(variant);
        markSample(c);
        // Declared after rig, so the sheet is destroyed first and its keyboards never outlive the
        // controller they refer to.
        auto sheet = keyboardSheet(c);
        if (QLatin1String(shown.language) == QLatin1String("ar"))
            sheet->setLayoutDirection(Qt::RightToLeft);
        // The sheet is never shown, so it gets its size from its layout here, before grab draws
        // it.
        sheet->adjustSize();
        const QPixmap picture = sheet->grab();
        ASSERT_FALSE(picture.isNull());
        // A lower bound: 760 is the number given to the computer keyboard, and the sheet's margins
        // add 20 on each side.
        EXPECT_GE(picture.width(), 760);
        if (!folder.isEmpty()) {
            // Creates missing parent folders too and accepts a folder that already exists. The
            // file name's ending selects the picture format.
            QDir().mkpath(folder);
            EXPECT_TRUE(picture.save(QDir(folder).filePath(QString::fromLatin1(file))));
        }
    }
    // The locale outlives this test, so without this line later tests in the same process would
    // run in Arabic.
    LocalizationService::applyLocale(LocalizationService::defaultLanguage());
}

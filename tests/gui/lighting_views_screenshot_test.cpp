// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/localization_service.h"
#include "screenshot_folder.h"
#include "ui/panels/rgb/lighting_view_style.h"
#include "ui/panels/rgb/rgb_settings_view.h"
#include "ui/panels/system_rgb/system_rgb_view.h"
#include "ui/theme/my_theme.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace pttkeys::test {
namespace {

// Writes pictures of the two lighting views for the documentation when
// PTTKEYS_SCREENSHOT_DIR names a folder, in English and in Chinese, on the
// window's background as the tabs show them.
TEST(LightingViewsScreenshot, BothViewsInEnglishAndChinese) {
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set PTTKEYS_SCREENSHOT_DIR to render the pictures";

    for (const char* language : {"en", "zh"}) {
        LocalizationService::applyLocale(
            LocalizationService::localeOf(QString::fromLatin1(language)));
        for (const char* stem : {"panel-rgb-settings", "panel-system-rgb"}) {
            QWidget body;
            body.setObjectName(QStringLiteral("bodyContent"));
            // The looks the tab table gives the lighting tabs' pages.
            body.setStyleSheet(lightingViewStyle());
            auto* layout = new QVBoxLayout(&body);
            layout->setContentsMargins(16, 16, 16, 16);
            if (QString::fromLatin1(stem) == QLatin1String("panel-rgb-settings")) {
                auto* view = new RgbSettingsView;
                view->setMode(5);
                view->setColor(QColor(0x3B, 0x82, 0xF6));
                view->setBrightness(7);
                view->setDelay(120);
                view->setNoDevice(false);
                layout->addWidget(view);
            } else {
                auto* view = new SystemRgbView;
                view->setColor(SystemRgbView::Charging, 0xF97316);
                view->setNoDevice(false);
                layout->addWidget(view);
            }
            body.resize(1000, body.sizeHint().height());
            body.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&body));
            // No focus ring in the pictures.
            if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus();
            const QPixmap picture = body.grab();
            ASSERT_FALSE(picture.isNull());
            const QString file = QStringLiteral("%1-%2.png")
                                     .arg(QString::fromLatin1(stem), QString::fromLatin1(language));
            EXPECT_TRUE(picture.save(QDir(folder).filePath(file)));
        }
    }
    LocalizationService::applyLocale(LocalizationService::defaultLanguage());
    qApp->setStyleSheet(QString());
}

} // namespace
} // namespace pttkeys::test

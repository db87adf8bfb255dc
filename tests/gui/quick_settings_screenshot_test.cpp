// SPDX-License-Identifier: GPL-3.0-or-later
#include "quick_settings_view_fixture.h"
#include "screenshot_folder.h"
#include "ui/panels/quick_settings/quick_settings_style.h"
#include "ui/theme/my_theme.h"

#include <QDir>
#include <QVBoxLayout>

namespace pttkeys::test {
namespace {

// Pictures of the quick presets tab for the documentation, written when
// PTTKEYS_SCREENSHOT_DIR names a folder: with a device and one preset being
// applied, and without a device, in English, Chinese and Arabic.
TEST_F(QuickSettingsViewTest, Screenshots) {
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set PTTKEYS_SCREENSHOT_DIR to render the pictures";

    for (const char* language : {"en", "zh", "ar"}) {
        open(language);
        // The tab's surroundings: the grey page with the panel's margins.
        QWidget page;
        page.setObjectName(QStringLiteral("bodyContent"));
        page.setStyleSheet(quickSettingsStyleSheet()); // as the tab table does
        auto* layout = new QVBoxLayout(&page);
        layout->setContentsMargins(16, 16, 16, 16);
        view_->setParent(&page);
        layout->addWidget(view_.get());
        page.resize(900, page.sizeHint().height());
        page.show();

        for (const bool device : {true, false}) {
            view_->setNoDevice(!device);
            view_->setApplyingIndex(device ? 2 : -1);
            settle();
            const QPixmap picture = page.grab();
            ASSERT_FALSE(picture.isNull());
            const QString file = QStringLiteral("panel-quick-settings-%1%2.png")
                                     .arg(QString::fromLatin1(language),
                                          device ? QString() : QStringLiteral("-no-device"));
            EXPECT_TRUE(picture.save(QDir(folder).filePath(file)));
        }
        // The page owns the view now and deletes it.
        static_cast<void>(view_.release());
    }
    qApp->setStyleSheet(QString());
}

} // namespace
} // namespace pttkeys::test

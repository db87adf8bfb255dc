// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "home_view_fixture.h"
#include "screenshot_folder.h"

#include <QAction>
#include <functional>

namespace pttkeys::test {

// Pictures of the home screen and what opens from it, one language after
// the other. The test is skipped unless PTTKEYS_SCREENSHOT_DIR names a
// folder; the theme the pictures are taken in is dropped afterwards, so the
// tests that follow see the plain style.
class HomeScreenshotTest : public HomeViewTest {
protected:
    void SetUp() override {
        HomeViewTest::SetUp();
        folder_ = screenshotFolder();
        if (folder_.isEmpty())
            GTEST_SKIP() << "set PTTKEYS_SCREENSHOT_DIR to render the pictures";
    }
    void TearDown() override {
        HomeViewTest::TearDown();
        qApp->setStyleSheet(QString());
    }

    // The window in `language` with a multi-button device, its settings
    // first changed by `prepare`, on the Key Config tab.
    std::shared_ptr<emulator::MultiButtonDevice>
    connectIn(const char* language,
              const std::function<void(emulator::MultiButtonSettings&)>& prepare = {}) {
        suffix_ = QStringLiteral("-%1").arg(QString::fromLatin1(language));
        start(QString::fromLatin1(language));
        auto firmware = emulated_->attachMultiButton();
        if (prepare) {
            emulator::MultiButtonSettings settings = firmware->working();
            prepare(settings);
            firmware->setWorking(settings);
        }
        emulated_->scan();
        click("tabKeyConfig");
        EXPECT_TRUE(emulated_->waitIdle());
        return firmware;
    }

    // Saves `widget` once everything has settled, named for the language.
    void save(QWidget* widget, const QString& name) {
        settle();
        savePicture(widget, folder_, name + suffix_);
    }

    // Chooses an entry of the window's menus.
    void trigger(const char* entry) {
        auto* action = view_->findChild<QAction*>(QString::fromLatin1(entry));
        ASSERT_NE(action, nullptr) << entry;
        action->trigger();
    }

    // The window and its controller go before the next language.
    void closeWindow() {
        view_.reset();
        emulated_.reset();
    }

private:
    QString folder_;
    QString suffix_;
};

} // namespace pttkeys::test

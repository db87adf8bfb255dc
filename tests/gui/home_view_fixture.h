// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/localization_service.h"
#include "controller/my_shared_pref.h"
#include "support/emulated_controller.h"
#include "support/fake_screen_capture.h"
#include "support/find_child.h"
#include "ui/blocks/built_after_first_frame.h"
#include "ui/dialogs/factory_reset_dialog.h"
#include "ui/dialogs/no_backup_dialog.h"
#include "ui/dialogs/question_dialog.h"
#include "ui/home/home_view.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace pttkeys::test {

// A real HomeView over a controller wired to the emulator, with the language
// preference in a temp file (never the person's own settings).
class HomeViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prefsDir_.isValid());
        // A device that fails cannot be copied before an overwrite: tests
        // that do not ask about it go on, as a person who agreed would.
        NoBackupDialog::setAnswerSource([](const QString&) { return true; });
        // Questions before an action (shutdown, a product that does not
        // match the device) are answered "yes" unless a test asks itself.
        QuestionDialog::setAnswerSource([](QWidget*, const QString&) { return true; });
        MySharedPref::init(std::make_unique<QSettings>(prefsPath(), QSettings::IniFormat));
    }

    void TearDown() override {
        view_.reset();
        emulated_.reset();
        FactoryResetDialog::setAnswerSource({});
        NoBackupDialog::setAnswerSource({});
        QuestionDialog::setAnswerSource({});
        MySharedPref::close();
        LocalizationService::applyLocale(LocalizationService::defaultLanguage());
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // Starts the way the program does: stored language first, then the
    // controller, then the screen.
    void start(std::optional<QString> storedLanguage = std::nullopt) {
        if (storedLanguage)
            QSettings(prefsPath(), QSettings::IniFormat)
                .setValue(QStringLiteral("current_local"), *storedLanguage);
        MySharedPref::init(std::make_unique<QSettings>(prefsPath(), QSettings::IniFormat));
        LocalizationService::applyLocale(MySharedPref::getCurrentLocal());
        emulated_ = std::make_unique<EmulatedController>();
        emulated_->controller().language().matchKeyTablesToStartLanguage();
        view_ = std::make_unique<HomeView>(emulated_->controller(), capture_);
        view_->show();
        settle();
    }

    // Waits until the controller has nothing queued, running or waiting,
    // the posted events (language changes, refreshes) have arrived, and the
    // parts of the shown panels held back for their first frame are built,
    // as a person sees the window a moment after choosing a tab.
    void settle() {
        if (emulated_) {
            EXPECT_TRUE(emulated_->waitIdle());
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (view_) {
            EXPECT_TRUE(QTest::qWaitFor([&] {
                const auto parts = view_->findChildren<BuiltAfterFirstFrame*>();
                return std::none_of(parts.begin(), parts.end(),
                                    [](const BuiltAfterFirstFrame* part) {
                                        return part->isVisible() && part->isHeldBack();
                                    });
            }));
        }
    }

    QString storedLanguage() const {
        return QSettings(prefsPath(), QSettings::IniFormat)
            .value(QStringLiteral("current_local"))
            .toString();
    }

    template <typename T = QWidget> T* find(const char* objectName) const {
        return test::findChildNamed<T>(view_.get(), objectName);
    }

    void click(const char* objectName) {
        QWidget* widget = find(objectName);
        if (widget)
            QTest::mouseClick(widget, Qt::LeftButton);
    }

    HomeController& controller() { return emulated_->controller(); }

    QString prefsPath() const { return prefsDir_.filePath(QStringLiteral("prefs.ini")); }

    QTemporaryDir prefsDir_;
    FakeScreenCapture capture_;
    std::unique_ptr<EmulatedController> emulated_;
    std::unique_ptr<HomeView> view_;
};

} // namespace pttkeys::test

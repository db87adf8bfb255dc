// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/localization_service.h"
#include "support/find_child.h"
#include "ui/panels/quick_settings/elided_label.h"
#include "ui/panels/quick_settings/quick_settings_view.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace pttkeys::test {

// The quick presets view on its own, in a chosen interface language.
class QuickSettingsViewTest : public ::testing::Test {
protected:
    // Language and layout direction belong to the whole application, so they are put back for
    // later tests. The view goes first and does not have to follow that change.
    void TearDown() override {
        view_.reset();
        LocalizationService::applyLocale(LocalizationService::defaultLanguage());
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // Switches the interface language the way the screen does: the tables,
    // then the reading direction.
    static void useLanguage(const char* code) {
        LocalizationService::applyLocale(LocalizationService::localeOf(QString::fromLatin1(code)));
        // Asks for the direction of the tables just applied, so the two steps cannot be swapped.
        QApplication::setLayoutDirection(
            LocalizationService::currentIsRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        settle();
    }

    // The language is set before the view exists, so its texts and its preferred height come from
    // the right language. Narrow widths let a test force elided text.
    void open(const char* language, int width = 820) {
        useLanguage(language);
        view_ = std::make_unique<QuickSettingsView>();
        view_->resize(width, view_->sizeHint().height());
        view_->show();
        settle();
    }

    // Events handled in one round can post new ones, hence several rounds. Each is limited to 10
    // ms, so a steady flow of events cannot hang a test.
    static void settle() {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Looks inside view_ alone, so open() must have run before.
    template <typename T = QWidget> T* part(const QString& objectName) const {
        return test::findChildNamed<T>(view_.get(), objectName.toLatin1().constData());
    }

    QPushButton* apply(int index) const {
        return part<QPushButton>(QStringLiteral("presetApplyButton_%1").arg(index));
    }
    QLabel* name(int index) const {
        return part<QLabel>(QStringLiteral("presetName_%1").arg(index));
    }
    ElidedLabel* description(int index) const {
        return part<ElidedLabel>(QStringLiteral("presetDescription_%1").arg(index));
    }
    // Only presets with a note have the label.
    ElidedLabel* note(int index) const {
        // Uses a plain findChild, which returns null when there is no such label, so a test can
        // check that a preset has no note.
        return view_->findChild<ElidedLabel*>(QStringLiteral("presetNote_%1").arg(index));
    }

    // Owned here. A test that gives the view to a parent widget has to call release() before that
    // parent dies, or the view would be deleted twice.
    std::unique_ptr<QuickSettingsView> view_;
};

} // namespace pttkeys::test

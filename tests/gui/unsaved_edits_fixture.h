// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "home_view_fixture.h"
#include "ui/dialogs/profile_file_dialog.h"
#include "ui/dialogs/unsaved_changes_dialog.h"

#include <QPushButton>
#include <QStringList>

namespace pttkeys::test {

using Answer = UnsavedChangesDialog::Answer;

// The window over an emulated device, with the questions about unsaved
// edits answered by the test and the marks of chips and tabs readable.
class UnsavedEditsTest : public HomeViewTest {
protected:
    void TearDown() override {
        UnsavedChangesDialog::setAnswerSource({});
        ProfileFileDialog::setAnswerSource({});
        HomeViewTest::TearDown();
    }

    // A device on the "Macro Editor" tab with Key 0 shown.
    std::shared_ptr<emulator::MultiButtonDevice> connectOnMacroTab() {
        start(QStringLiteral("en"));
        auto firmware = emulated_->attachMultiButton();
        emulated_->scan();
        click("tabMacroEditor");
        settle();
        firmware->clearReceived();
        return firmware;
    }

    // Answers the next questions with `answer` and keeps what they said.
    void answer(Answer given) {
        UnsavedChangesDialog::setAnswerSource([this, given](const QString& detail, bool offerSave) {
            asked_ << detail;
            offeredSave_ = offerSave;
            return given;
        });
    }

    bool marked(const char* objectName) {
        auto* button = find<QPushButton>(objectName);
        return button && button->accessibleDescription() == QStringLiteral("Unsaved changes") &&
               button->text().endsWith(QStringLiteral("\u25CF"));
    }

    QStringList asked_;
    bool offeredSave_ = false;
};

} // namespace pttkeys::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/localization_service.h"
#include "protocol/macro_entry.h"
#include "support/fake_screen_capture.h"
#include "support/find_child.h"
#include "ui/dialogs/key_picker_dialog.h"
#include "ui/dialogs/media_picker_dialog.h"
#include "ui/panels/macro/macro_block.h"
#include "ui/panels/macro/macro_editor_view.h"
#include "ui/panels/macro/macro_step_row.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace pttkeys::test {

// The editor view with an owner that does what the macro feature will do:
// it stores every signalled step and hands the lists straight back, so the
// tests see the refresh a person would see after every keystroke.
class MacroEditorTest : public ::testing::Test {
protected:
    static constexpr int kMacroLen = 8;

    void SetUp() override {
        view_ = std::make_unique<MacroEditorView>();
        view_->setScreenCapture(&capture_);
        QObject::connect(view_.get(), &MacroEditorView::pressEntryEdited,
                         [this](int i, const protocol::MacroEntry& e) {
                             ++edits_;
                             press_.at(static_cast<std::size_t>(i)) = e;
                             view_->setPressEntries(press_);
                         });
        QObject::connect(view_.get(), &MacroEditorView::releaseEntryEdited,
                         [this](int i, const protocol::MacroEntry& e) {
                             ++edits_;
                             release_.at(static_cast<std::size_t>(i)) = e;
                             view_->setReleaseEntries(release_);
                         });
        QObject::connect(view_.get(), &MacroEditorView::addPressRequested, [this] {
            // As the controller adds one: a keyboard step with all its bytes.
            press_.emplace_back(static_cast<int>(press_.size()), 6, 8, 10, std::vector<int>(8, 0));
            view_->setPressEntries(press_);
        });
        QObject::connect(view_.get(), &MacroEditorView::removePressRequested, [this](int i) {
            press_.erase(press_.begin() + i);
            view_->setPressEntries(press_);
        });
        view_->setKeyMode(1);
        view_->setNoDevice(false);
        view_->resize(980, 600);
    }

    void TearDown() override {
        view_.reset();
        KeyPickerDialog::setAnswerSource({});
        MediaPickerDialog::setAnswerSource({});
        LocalizationService::applyLocale(LocalizationService::defaultLanguage());
    }

    // Shows the press list and makes the window active, so typing goes
    // where a person's would.
    void showPress(std::vector<protocol::MacroEntry> steps) {
        press_ = std::move(steps);
        view_->setPressEntries(press_);
        view_->show();
        view_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view_.get()));
    }

    MacroStepRow* pressRow(int position) const {
        MacroStepRow* row = view_->pressBlock()->row(position);
        EXPECT_NE(row, nullptr) << "press row " << position;
        return row;
    }

    template <typename T = QWidget> T* inRow(int position, const char* objectName) const {
        return test::findChildNamed<T>(pressRow(position), objectName);
    }

    // Replaces the text of a field by typing, as a person would.
    static void retype(QLineEdit* field, const QString& text) {
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    static protocol::MacroEntry step(int report, std::vector<int> data) {
        return protocol::MacroEntry(0, report, static_cast<int>(data.size()), 10, std::move(data));
    }

    FakeScreenCapture capture_{1920, 1080};
    std::unique_ptr<MacroEditorView> view_;
    std::vector<protocol::MacroEntry> press_;
    std::vector<protocol::MacroEntry> release_;
    int edits_ = 0;
};

} // namespace pttkeys::test

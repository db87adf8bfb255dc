// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/localization_service.h"
#include "support/find_child.h"
#include "ui/dialogs/color_picker/color_picker_dialog.h"

#include <QApplication>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

// Qt's own helper that fills a slider's style option; the member that does
// the same is protected.
QStyleOptionSlider qt_qsliderStyleOption(QSlider* slider);

namespace pttkeys::test {

// One lighting view shown on its own, with the colour picker answered
// through its seam: `answer_` is what the person "confirms" (nothing means
// "Cancel"), `pickerStarts_` the start colours the picker was opened with.
template <typename View> class LightingViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ColorPickerDialog::setAnswerSource([this](const QColor& start) {
            pickerStarts_.push_back(start);
            return answer_;
        });
        view_ = std::make_unique<View>();
        view_->resize(760, view_->sizeHint().height());
        view_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view_.get()));
    }

    void TearDown() override {
        view_.reset();
        ColorPickerDialog::setAnswerSource({});
        LocalizationService::applyLocale(LocalizationService::defaultLanguage());
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    template <typename T = QWidget> T* find(const char* objectName) const {
        return test::findChildNamed<T>(view_.get(), objectName);
    }

    // The centre of a slider's thumb, in the slider's coordinates.
    static QPoint thumbCentre(QSlider* slider) {
        const QStyleOptionSlider option = qt_qsliderStyleOption(slider);
        return slider->style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
            .center();
    }

    // Takes the thumb and drags it `dx` points sideways, well past an end
    // if need be: the slider keeps the mouse while the button is down.
    static void dragThumb(QSlider* slider, int dx) {
        const QPoint from = thumbCentre(slider);
        const QPoint to = from + QPoint(dx, 0);
        QTest::mousePress(slider, Qt::LeftButton, {}, from);
        QTest::mouseMove(slider, from + QPoint(dx / 2, 0));
        QTest::mouseMove(slider, to);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, to);
    }

    std::unique_ptr<View> view_;
    std::optional<QColor> answer_;
    std::vector<QColor> pickerStarts_;
};

} // namespace pttkeys::test

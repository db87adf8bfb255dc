// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/localization_service.h"
#include "support/find_child.h"
#include "ui/dialogs/color_picker/color_picker_dialog.h"
#include "ui/dialogs/color_picker/hue_bar_painter.h"
#include "ui/dialogs/color_picker/sat_bri_painter.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace pttkeys::test {

// One colour dialog opened the way a panel opens it, with the colours its
// callback received.
class ColorPickerTest : public ::testing::Test {
protected:
    void TearDown() override {
        delete dialog_.data();
        ColorPickerDialog::setAnswerSource({});
        LocalizationService::applyLocale(LocalizationService::defaultLanguage());
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void open(const QColor& start) {
        dialog_ =
            showColorPicker(nullptr, start, [this](const QColor& c) { picked_.push_back(c); });
        ASSERT_NE(dialog_, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_));
    }

    template <typename T = QWidget> T* part(const char* objectName) const {
        return test::findChildNamed<T>(dialog_, objectName);
    }
    SatBriPainter* square() const { return part<SatBriPainter>("colorPickerSquare"); }
    HueBarPainter* hueBar() const { return part<HueBarPainter>("colorPickerHueBar"); }
    QLineEdit* field(int channel) const {
        const char* names[] = {"colorPickerRed", "colorPickerGreen", "colorPickerBlue"};
        return part<QLineEdit>(names[channel]);
    }
    QStringList fieldTexts() const {
        return {field(0)->text(), field(1)->text(), field(2)->text()};
    }
    QString readout() const { return part<QLabel>("colorPickerReadout")->text(); }
    QColor preview() const { return dialog_->previewColor(); }

    // Replaces a field's text the way a person does: select all, type.
    void type(int channel, const QString& text) {
        QLineEdit* edit = field(channel);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // Presses at `from` and drags to `to`, which may lie outside the widget:
    // the widget keeps the mouse while the button is down.
    static void drag(QWidget* widget, QPoint from, QPoint to) {
        QTest::mousePress(widget, Qt::LeftButton, {}, from);
        QTest::mouseMove(widget, to);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
    }

    QPointer<ColorPickerDialog> dialog_;
    std::vector<QColor> picked_;
};

} // namespace pttkeys::test

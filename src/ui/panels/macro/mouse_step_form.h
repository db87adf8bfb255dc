// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/panels/macro/macro_step_form.h"

#include <QCoroTask>
#include <array>

class QPushButton;

namespace pttkeys {

class StepNumberField;

// A mouse step. "Phone" is the relative report (X, Y and wheel -127..127),
// "PC" the absolute one, whose X and Y are shown in screen pixels and stored
// as 0..32767 across the screen; "Capture" picks the position by a click on
// the screen. L, R, M, B4 and B5 toggle the button bits.
class MouseStepForm : public MacroStepForm {
    Q_OBJECT
public:
    static constexpr int kButtonCount = 5;

    MouseStepForm(std::shared_ptr<const MacroEditorContext> context, QWidget* parent = nullptr);

    QPushButton* phoneChip() const { return phone_; }
    QPushButton* pcChip() const { return pc_; }
    QPushButton* buttonToggle(int bit) const { return buttons_[static_cast<std::size_t>(bit)]; }
    StepNumberField* wheelField() const { return wheel_; }
    StepNumberField* xField() const { return x_; }
    StepNumberField* yField() const { return y_; }
    QPushButton* captureButton() const { return capture_; }

    // Hides the window, waits for a click and stores its position; a
    // cancelled or failed capture changes nothing.
    QCoro::Task<> captureMouse();

protected:
    void showEntry() override;
    void retranslate() override;

private:
    bool absolute() const;
    void chooseTarget(bool absolute);
    void flipButton(int bit);
    void editCoordinate(std::size_t relativeByte, std::size_t absoluteByte, int extent,
                        long long value);
    void editWheel(long long value);
    void showCaptureState();

    QPushButton* phone_;
    QPushButton* pc_;
    std::array<QPushButton*, kButtonCount> buttons_{};
    StepNumberField* wheel_;
    StepNumberField* x_;
    StepNumberField* y_;
    QPushButton* capture_;
    // The screen size as read when the step was last shown.
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    bool capturing_ = false;
};

} // namespace pttkeys

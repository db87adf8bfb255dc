// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/panels/macro/macro_step_form.h"

class QLabel;
class QPushButton;

namespace pttkeys {

// A media step: a box with the icon and label of its media key (a help icon
// and "?" for a code the table does not have) that opens the media picker.
class MediaStepForm : public MacroStepForm {
    Q_OBJECT
public:
    MediaStepForm(std::shared_ptr<const MacroEditorContext> context, QWidget* parent = nullptr);

    QPushButton* pickButton() const { return box_; }
    QLabel* keyLabel() const { return label_; }

    // Opens the picker; a chosen key sets byte 0 to its code and byte 1 to 0.
    void pickMediaKey();

protected:
    void showEntry() override;
    void retranslate() override;

private:
    QPushButton* box_;
    QLabel* icon_;
    QLabel* label_;
};

} // namespace pttkeys

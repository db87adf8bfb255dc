// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/panels/macro/macro_step_form.h"

class QLabel;
class QToolButton;

namespace pttkeys {

// A keyboard step: the names of its keys ("Ctrl+C+V": the modifiers of
// byte 0, then the key codes) or a hint, and a keyboard button that opens the key picker. Also
// shown for steps of a report kind the editor does not know.
class KeyboardStepForm : public MacroStepForm {
    Q_OBJECT
public:
    KeyboardStepForm(std::shared_ptr<const MacroEditorContext> context, QWidget* parent = nullptr);

    QToolButton* pickButton() const { return pick_; }
    QLabel* keysLabel() const { return keys_; }

    // Opens the picker: the step is widened to eight bytes (and keeps them
    // after "Cancel"); "Confirm" stores the picked keys.
    void pickKeys();

protected:
    void showEntry() override;
    void retranslate() override;

private:
    QLabel* keys_;
    QToolButton* pick_;
};

} // namespace pttkeys

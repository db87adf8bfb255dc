// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/panels/macro/macro_step_form.h"

class QLineEdit;

namespace pttkeys {

// A raw report step: its data bytes as hex pairs ("0A FF 00"). Each edit
// stores the bytes the text holds (at most eight, as a step frame carries no
// more); when the field loses focus it shows exactly the bytes stored.
class RawStepForm : public MacroStepForm {
    Q_OBJECT
public:
    RawStepForm(std::shared_ptr<const MacroEditorContext> context, QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }

protected:
    void showEntry() override;
    void retranslate() override;

private:
    void edit(const QString& text);

    QLineEdit* field_;
};

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/macro/macro_step_form.h"

#include <QEvent>
#include <utility>

namespace pttkeys {

// Holds one step for the concrete forms. setEntry only shows what the owner stores, while commit
// also signals it, so an owner that hands an edited step back does not set off another edit.
MacroStepForm::MacroStepForm(std::shared_ptr<const MacroEditorContext> context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)) {}

void MacroStepForm::setEntry(const protocol::MacroEntry& entry) {
    entry_ = entry;
    showEntry();
}

void MacroStepForm::setStepName(const QString& stepName) {
    if (stepName_ == stepName)
        return;
    stepName_ = stepName;
    retranslate();
}

void MacroStepForm::commit(const protocol::MacroEntry& entry) {
    entry_ = entry;
    // Shown before it is signalled, so a listener finds the controls already matching the step.
    showEntry();
    emit edited(entry_);
}

QString MacroStepForm::controlName(const QString& label) const {
    return QStringLiteral("%1 %2").arg(stepName_, label);
}

void MacroStepForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/unsaved_mark.h"

#include "controller/translate.h"

#include <QAbstractButton>
#include <QStyle>

namespace pttkeys {

QString unsavedNote(bool appliedNotStored) {
    return appliedNotStored ? translated("Applied, not stored") : translated("Unsaved changes");
}

void showUnsavedMark(QAbstractButton* button, const QString& label, bool unsaved,
                     bool appliedNotStored) {
    // The dot is part of the text, so it reads in every language and in
    // high contrast; screen readers get the words instead.
    const QString text = unsaved ? label + QStringLiteral(" \u25CF") : label;
    if (button->text() != text)
        button->setText(text);
    const QString note = unsaved ? unsavedNote(appliedNotStored) : QString();
    button->setAccessibleDescription(note);
    button->setToolTip(unsaved ? label + QStringLiteral(" — ") + note : QString());
    if (button->property("unsaved").toBool() != unsaved) {
        button->setProperty("unsaved", unsaved);
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

} // namespace pttkeys

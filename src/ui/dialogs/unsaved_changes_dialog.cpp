// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/unsaved_changes_dialog.h"

#include "controller/translate.h"
#include "ui/blocks/dialog_buttons.h"
#include "ui/blocks/warning_heading.h"
#include "ui/dialogs/answer_source.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace pttkeys {

// Asks whether unsaved edits may be dropped and reports the choice as an Answer. The buttons close
// the dialog through done() with their own enum value, exec() hands that number to ask(), and
// ask() lets only discard and saveAll through. An installed answer source replaces the dialog.
QString droppedEditsText(const QString& what) {
    return translated("These unsaved changes will be lost: %1").arg(what);
}

UnsavedChangesDialog::UnsavedChangesDialog(const QString& detail, bool offerSave, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("unsavedChangesDialog"));
    const QString title = translated("Discard unsaved changes?");
    setWindowTitle(title);
    setModal(true);
    setMinimumWidth(400);

    QHBoxLayout* heading = buildWarningHeading(this, title);
    auto* message = new QLabel(detail, this);
    message->setObjectName(QStringLiteral("unsavedChangesDetail"));
    message->setWordWrap(true);

    auto [buttons, cancel, discard] =
        buildDialogButtons(this, QStringLiteral("unsavedChanges"), "danger");
    discard->setText(translated("Discard"));
    // Set again after the text, so that assistive technology reads out "Discard" like the visible
    // label.
    discard->setAccessibleName(discard->text());
    discard->setObjectName(QStringLiteral("unsavedChangesDiscard"));
    connect(discard, &QPushButton::clicked, this, [this] { done(int(Answer::discard)); });
    // Discard closes through done() above, so a connection to accept() must not finish the dialog
    // a second time on the same click. Naming the slot leaves the lambda connected.
    disconnect(discard, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, [this] { done(int(Answer::cancel)); });
    // Without this button the person can only discard or cancel, so saveAll is a possible result
    // just when the caller offered it.
    if (offerSave) {
        auto* save = new QPushButton(translated("Save all"), this);
        save->setObjectName(QStringLiteral("unsavedChangesSaveAll"));
        save->setProperty("role", "primary");
        save->setAccessibleName(save->text());
        connect(save, &QPushButton::clicked, this, [this] { done(int(Answer::saveAll)); });
        buttons->addWidget(save);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 20, 22, 18);
    layout->setSpacing(14);
    layout->addLayout(heading);
    layout->addWidget(message);
    layout->addLayout(buttons);
    // Enter and Escape keep the edits.
    cancel->setDefault(true);
}

UnsavedChangesDialog::Answer UnsavedChangesDialog::ask(QWidget* parent, const QString& detail,
                                                       bool offerSave) {
    if (answerSourceOf<UnsavedChangesDialog>())
        return answerSourceOf<UnsavedChangesDialog>()(detail, offerSave);
    UnsavedChangesDialog dialog(detail, offerSave, parent);
    const int result = dialog.exec();
    // Escape or the window's close button rejects: the edits stay.
    if (result == int(Answer::discard) || result == int(Answer::saveAll))
        return static_cast<Answer>(result);
    // The enum starts at cancel = 0, the number of QDialog::Rejected, and discard = 1 equals
    // QDialog::Accepted. Escape therefore arrives as 0 and ends here, as does a value that is
    // neither discard nor saveAll.
    return Answer::cancel;
}

void UnsavedChangesDialog::setAnswerSource(AnswerSource source) {
    answerSourceOf<UnsavedChangesDialog>() = std::move(source);
}

} // namespace pttkeys

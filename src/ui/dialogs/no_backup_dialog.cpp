// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/no_backup_dialog.h"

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

// Asks whether to go on when no backup could be made, with the reason written into the question.
// ask() is the way in: an installed answer source decides without a dialog being built, otherwise
// the dialog runs modally and its result becomes the answer.
NoBackupDialog::NoBackupDialog(const QString& why, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("noBackupDialog"));
    setWindowTitle(translated("No backup"));
    setModal(true);
    setMinimumWidth(380);

    QHBoxLayout* heading = buildWarningHeading(this, translated("No backup"));
    auto* message = new QLabel(translated("No backup could be made: %1. Go on?").arg(why), this);
    message->setObjectName(QStringLiteral("noBackupMessage"));
    message->setWordWrap(true);
    const auto [buttons, cancel, confirm] =
        buildDialogButtons(this, QStringLiteral("noBackup"), "danger");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 20, 22, 18);
    layout->setSpacing(14);
    layout->addLayout(heading);
    layout->addWidget(message);
    layout->addLayout(buttons);
    // Enter must not overwrite a device that cannot be restored.
    cancel->setDefault(true);
}

// An installed source gets only the reason, not the parent.
bool NoBackupDialog::ask(const QString& why, QWidget* parent) {
    if (answerSourceOf<NoBackupDialog>())
        return answerSourceOf<NoBackupDialog>()(why);
    NoBackupDialog dialog(why, parent);
    // Only acceptance counts as consent: closing the window or pressing Escape rejects the dialog
    // and gives false.
    return dialog.exec() == QDialog::Accepted;
}

void NoBackupDialog::setAnswerSource(AnswerSource source) {
    answerSourceOf<NoBackupDialog>() = std::move(source);
}

} // namespace pttkeys

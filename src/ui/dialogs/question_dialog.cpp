// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/question_dialog.h"

#include "ui/blocks/dialog_buttons.h"
#include "ui/dialogs/answer_source.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace pttkeys {

// Shows one question as both window title and wrapped message, and turns the dialog's result into
// a bool: ask() gives true for Accepted alone, so Escape or closing the window counts as a no. An
// installed answer source is consulted first and replaces the dialog entirely.
QuestionDialog::QuestionDialog(const QString& question, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("questionDialog"));
    setWindowTitle(question);
    setModal(true);
    setMinimumWidth(360);

    auto* message = new QLabel(question, this);
    message->setObjectName(QStringLiteral("questionText"));
    message->setWordWrap(true);
    const auto [buttons, cancel, confirm] =
        buildDialogButtons(this, QStringLiteral("question"), "primary");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 20, 22, 18);
    layout->setSpacing(14);
    layout->addWidget(message);
    layout->addLayout(buttons);
    // Enter keeps things as they are.
    cancel->setDefault(true);
}

bool QuestionDialog::ask(QWidget* parent, const QString& question) {
    if (answerSourceOf<QuestionDialog>())
        return answerSourceOf<QuestionDialog>()(parent, question);
    // The dialog can live on the stack because exec() blocks until it is closed.
    QuestionDialog dialog(question, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QuestionDialog::setAnswerSource(AnswerSource source) {
    answerSourceOf<QuestionDialog>() = std::move(source);
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/factory_reset_dialog.h"

#include "controller/translate.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/blocks/dialog_buttons.h"
#include "ui/blocks/warning_heading.h"
#include "ui/dialogs/answer_source.h"
#include "ui/dialogs/unsaved_changes_dialog.h"
#include "ui/theme/my_styles.h"
#include "ui/widgets/icon_font.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace pttkeys {

// Builds and runs the modal question that stands before a factory reset. The constructor stacks
// heading, question, what is lost, any dropped edits, the snapshot note and the buttons, then
// makes Cancel the default. Callers go through ask, which returns the installed answer source's
// reply if there is one and otherwise shows the window. Nothing here touches the device or takes
// the snapshot: the caller acts on the returned bool.
FactoryResetDialog::FactoryResetDialog(QWidget* parent, const QString& dropped) : QDialog(parent) {
    setObjectName(QStringLiteral("factoryResetDialog"));
    setWindowTitle(translated("Factory Reset"));
    setModal(true);
    setMinimumWidth(380);

    QHBoxLayout* heading = buildWarningHeading(this, translated("Factory Reset"));

    auto* message = new QLabel(
        translated("Confirm factory reset? This will restore all default settings."), this);
    message->setWordWrap(true);
    auto* lost = new QLabel(translated("Every button loses its work mode, loop values, macros and "
                                       "lighting; the device loses its status colours, "
                                       "auto-shutdown time, Bluetooth name and transmit power."),
                            this);
    lost->setObjectName(QStringLiteral("factoryResetLost"));
    lost->setWordWrap(true);
    auto* kept = new QLabel(translated("A snapshot of the present settings is kept first: "
                                       "\"Undo\" or \"Restore a snapshot…\" brings them back."),
                            this);
    kept->setObjectName(QStringLiteral("factoryResetSnapshot"));
    kept->setWordWrap(true);

    const auto [buttons, cancel, confirm] =
        buildDialogButtons(this, QStringLiteral("factoryReset"), "danger");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 20, 22, 18);
    layout->setSpacing(14);
    layout->addLayout(heading);
    layout->addWidget(message);
    layout->addWidget(lost);
    // An empty text adds no label at all, since even an empty one would take a row and another 14
    // pixels of spacing.
    if (!dropped.isEmpty()) {
        auto* edits = new QLabel(droppedEditsText(dropped), this);
        edits->setObjectName(QStringLiteral("factoryResetDroppedEdits"));
        edits->setWordWrap(true);
        layout->addWidget(edits);
    }
    layout->addWidget(kept);
    layout->addLayout(buttons);
    // Cancel is the default: Enter must never wipe a device by accident.
    cancel->setDefault(true);
}

bool FactoryResetDialog::ask(QWidget* parent, const QString& dropped) {
    // The source gets only the parent, so a test that checks the `dropped` wording has to
    // construct the dialog itself.
    if (answerSourceOf<FactoryResetDialog>())
        return answerSourceOf<FactoryResetDialog>()(parent);
    FactoryResetDialog dialog(parent, dropped);
    // Escape and the window's close button end exec() with Rejected, so they count as a refusal
    // just like Cancel.
    return dialog.exec() == QDialog::Accepted;
}

void FactoryResetDialog::setAnswerSource(AnswerSource source) {
    // The slot is shared by all callers and keeps its source until the next call here, so a test
    // has to clear it afterwards.
    answerSourceOf<FactoryResetDialog>() = std::move(source);
}

} // namespace pttkeys

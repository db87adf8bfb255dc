// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/dialog_buttons.h"

#include "controller/translate.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace pttkeys {

// Creates both buttons as children of the dialog, wires their clicks to the dialog's own reject
// and accept slots, and returns them with the row that holds them. The texts are translated once,
// during the call, and serve as the accessible names too.
DialogButtons buildDialogButtons(QDialog* dialog, const QString& namePrefix,
                                 const char* confirmRole) {
    auto* cancel = new QPushButton(translated("Cancel"), dialog);
    cancel->setObjectName(namePrefix + QStringLiteral("Cancel"));
    cancel->setProperty("role", "dialogCancel");
    cancel->setAccessibleName(cancel->text());
    auto* confirm = new QPushButton(translated("Confirm"), dialog);
    confirm->setObjectName(namePrefix + QStringLiteral("Confirm"));
    confirm->setProperty("role", confirmRole);
    confirm->setAccessibleName(confirm->text());
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(confirm, &QPushButton::clicked, dialog, &QDialog::accept);

    // The row has no parent yet, so the caller has to add it to a layout of the dialog. The
    // stretch takes the spare width and pushes both buttons to the end.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(confirm);
    return {buttons, cancel, confirm};
}

} // namespace pttkeys

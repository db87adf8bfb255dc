// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/import_summary_dialog.h"

#include "controller/translate.h"
#include "ui/blocks/dialog_buttons.h"
#include "ui/dialogs/answer_source.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace pttkeys {

// Shows what an import would change and asks whether to go on. describe turns one ProfileChange
// into a line of text, the constructor lists those lines between an introduction and the snapshot
// note, and ask returns either the installed answer source's reply or the result of the modal
// window. The dialog only reads the changes; writing them is left to the caller, on true.
QString ImportSummaryDialog::describe(const ProfileChange& change) {
    // A negative button marks a setting of the whole device: -1 gives "device settings", while 2
    // gives "Key 2" in the interface language.
    const QString where = change.button < 0
                              ? translated("device settings")
                              : QStringLiteral("%1 %2").arg(translated("Key")).arg(change.button);
    const QString arrow = QGuiApplication::layoutDirection() == Qt::RightToLeft
                              ? QStringLiteral(" ← ")
                              : QStringLiteral(" → ");
    // One arg() call with all five texts fills the places in a single pass, so a value that itself
    // contains "%1" is shown as it is and not replaced.
    return QStringLiteral("%1, %2: %3%4%5")
        .arg(where, change.setting, change.before, arrow, change.after);
}

ImportSummaryDialog::ImportSummaryDialog(const QString& source,
                                         const std::vector<ProfileChange>& changes, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("importSummaryDialog"));
    setWindowTitle(translated("Import profile…"));
    setModal(true);
    setMinimumWidth(520);

    auto* intro = new QLabel(
        translated("Writing \"%1\" to the device changes these settings:").arg(source), this);
    intro->setObjectName(QStringLiteral("importSummaryIntro"));
    intro->setWordWrap(true);
    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("importSummaryList"));
    list->setAccessibleName(translated("Changes"));
    list->setWordWrap(true);
    for (const ProfileChange& change : changes)
        list->addItem(describe(change));
    // Starts keyboard users on the first change; with no changes the list has no row 0 and nothing
    // becomes current.
    list->setCurrentRow(0);
    intro->setBuddy(list);
    auto* kept = new QLabel(translated("A snapshot of the present settings is kept first, so "
                                       "this can be undone."),
                            this);
    kept->setObjectName(QStringLiteral("importSummarySnapshot"));
    kept->setWordWrap(true);
    const auto [buttons, cancel, confirm] =
        buildDialogButtons(this, QStringLiteral("importSummary"), "danger");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 20, 22, 18);
    layout->setSpacing(14);
    layout->addWidget(intro);
    // The stretch of 1 gives spare height to the list, so a taller window shows more changes while
    // the labels stay compact.
    layout->addWidget(list, 1);
    layout->addWidget(kept);
    layout->addLayout(buttons);
    // Enter keeps the device as it is.
    cancel->setDefault(true);
}

bool ImportSummaryDialog::ask(const QString& source, const std::vector<ProfileChange>& changes,
                              QWidget* parent) {
    // The source sees the file name and the changes but not the parent.
    if (answerSourceOf<ImportSummaryDialog>())
        return answerSourceOf<ImportSummaryDialog>()(source, changes);
    ImportSummaryDialog dialog(source, changes, parent);
    return dialog.exec() == QDialog::Accepted;
}

void ImportSummaryDialog::setAnswerSource(AnswerSource source) {
    answerSourceOf<ImportSummaryDialog>() = std::move(source);
}

} // namespace pttkeys

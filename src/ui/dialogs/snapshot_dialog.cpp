// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/snapshot_dialog.h"

#include "controller/translate.h"
#include "ui/blocks/dialog_buttons.h"
#include "ui/dialogs/answer_source.h"

#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace pttkeys {

namespace {

// The action a snapshot was taken before, from the word in its name.
QString actionText(const QString& reason) {
    if (reason == QLatin1String("preset"))
        return translated("before a preset");
    if (reason == QLatin1String("factory-reset"))
        return translated("before a factory reset");
    if (reason == QLatin1String("profile"))
        return translated("before a profile was applied");
    if (reason == QLatin1String("restore"))
        return translated("before a snapshot was restored");
    // An unknown word is shown untranslated, so its snapshot still gets a label. An empty one
    // stays empty, which describe() relies on to leave out the dash.
    return reason;
}

} // namespace

QString SnapshotDialog::describe(const SnapshotStore::Snapshot& snapshot) {
    const QString when =
        QLocale().toString(snapshot.taken.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString action = actionText(snapshot.reason);
    // Both markers are filled in one call, so a "%1" inside an unknown reason would not be
    // replaced in turn.
    return action.isEmpty() ? when : QStringLiteral("%1 — %2").arg(when, action);
}

SnapshotDialog::SnapshotDialog(const std::vector<SnapshotStore::Snapshot>& snapshots,
                               QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("snapshotDialog"));
    setWindowTitle(translated("Restore a snapshot…"));
    setModal(true);
    setMinimumWidth(420);

    auto* intro =
        new QLabel(snapshots.empty() ? translated("No snapshot has been kept yet.")
                                     : translated("Choose the settings to put back on the device:"),
                   this);
    intro->setWordWrap(true);
    list_->setObjectName(QStringLiteral("snapshotList"));
    list_->setAccessibleName(translated("Snapshots"));
    for (const SnapshotStore::Snapshot& snapshot : snapshots) {
        auto* item = new QListWidgetItem(describe(snapshot), list_);
        // The path travels with the row because the visible text cannot identify a snapshot: two
        // taken in the same second for the same reason read alike.
        item->setData(Qt::UserRole, snapshot.path);
        item->setToolTip(snapshot.path);
    }
    // Preselects the first row so that confirming works at once. An empty list has no row 0 and
    // its current item stays null.
    list_->setCurrentRow(0);
    intro->setBuddy(list_);

    const auto [buttons, cancel, confirm] =
        buildDialogButtons(this, QStringLiteral("snapshot"), "primary");
    confirm->setEnabled(!snapshots.empty());
    // Activating a row, for instance with Enter or a double click, accepts just like the confirm
    // button.
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 20, 22, 18);
    layout->setSpacing(14);
    layout->addWidget(intro);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    list_->setFocus();
}

QString SnapshotDialog::ask(const std::vector<SnapshotStore::Snapshot>& snapshots,
                            QWidget* parent) {
    if (answerSourceOf<SnapshotDialog>())
        return answerSourceOf<SnapshotDialog>()(snapshots);
    SnapshotDialog dialog(snapshots, parent);
    // Accepted alone is not enough: without a current row there is no item to read a path from,
    // and the result is the same empty string as for a cancel.
    if (dialog.exec() != QDialog::Accepted || !dialog.list_->currentItem())
        return {};
    // The item belongs to the list inside this local dialog, so the path is copied out before both
    // are destroyed on return.
    return dialog.list_->currentItem()->data(Qt::UserRole).toString();
}

void SnapshotDialog::setAnswerSource(AnswerSource source) {
    answerSourceOf<SnapshotDialog>() = std::move(source);
}

} // namespace pttkeys

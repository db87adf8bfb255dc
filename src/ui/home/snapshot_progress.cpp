// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/home/snapshot_progress.h"

#include "controller/profile/safety_net.h"
#include "controller/translate.h"

#include <QApplication>
#include <QProgressDialog>

namespace pttkeys {

SnapshotProgress::SnapshotProgress(SafetyNet& net, QWidget* window)
    : QObject(window), net_(net), window_(window) {
    connect(&net, &SafetyNet::snapshotStarted, this, &SnapshotProgress::start);
    connect(&net, &SafetyNet::snapshotEnded, this, &SnapshotProgress::end);
}

void SnapshotProgress::start() {
    if (dialog_ || qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
        return;
    // No Cancel: the snapshot is what makes the action undoable.
    dialog_ = new QProgressDialog(translated("Taking a snapshot of the device…"), QString(), 0, 0,
                                  window_);
    dialog_->setObjectName(QStringLiteral("snapshotProgress"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    QPointer<QProgressDialog> dialog = dialog_;
    connect(&net_.transfer(), &ProfileTransfer::progress, dialog_,
            [dialog](int done, int total, const QString&) {
                dialog->setMaximum(total);
                dialog->setValue(done);
            });
    dialog_->show();
}

void SnapshotProgress::end() {
    if (dialog_) {
        dialog_->close();
        dialog_->deleteLater();
    }
}

} // namespace pttkeys

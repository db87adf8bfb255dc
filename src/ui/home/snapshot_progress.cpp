// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/home/snapshot_progress.h"

#include "controller/profile/safety_net.h"
#include "controller/translate.h"
#include "ui/blocks/transfer_progress.h"

#include <QApplication>
#include <QProgressDialog>

namespace pttkeys {

// Ties a progress bar to the SafetyNet's snapshot signals: start opens it on the net's transfer
// and end closes it. The window owns this object, and the dialog is held by a QPointer because it
// can be destroyed elsewhere.
SnapshotProgress::SnapshotProgress(SafetyNet& net, QWidget* window)
    : QObject(window), net_(net), window_(window) {
    connect(&net, &SafetyNet::snapshotStarted, this, &SnapshotProgress::start);
    connect(&net, &SafetyNet::snapshotEnded, this, &SnapshotProgress::end);
}

void SnapshotProgress::start() {
    if (dialog_ || qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
        return;
    dialog_ = showTransferProgress(net_.transfer(), window_, QStringLiteral("snapshotProgress"),
                                   translated("Taking a snapshot of the device…"));
}

void SnapshotProgress::end() {
    // Null when start left the display to another bar, which is then not touched.
    if (dialog_) {
        dialog_->close();
        dialog_->deleteLater();
    }
}

} // namespace pttkeys

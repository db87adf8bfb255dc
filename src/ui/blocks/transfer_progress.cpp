// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/transfer_progress.h"

#include "controller/profile/profile_transfer.h"

#include <QProgressDialog>

namespace pttkeys {

// Opens the bar with the range 0 to 0, which Qt draws as a busy indicator, then lets the
// transfer's progress signal set the real range and position.
QProgressDialog* showTransferProgress(ProfileTransfer& transfer, QWidget* window,
                                      const QString& objectName, const QString& text) {
    // A null cancel text is what makes QProgressDialog leave out the button.
    auto* progress = new QProgressDialog(text, QString(), 0, 0, window);
    progress->setObjectName(objectName);
    progress->setWindowTitle(text);
    progress->setAccessibleName(text);
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(0);
    // With these two on, a value equal to the maximum would reset and hide the bar before the
    // caller closes it.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    // The bar is the context object, so deleting it drops the connection and the lambda cannot run
    // with a dangling pointer.
    QObject::connect(&transfer, &ProfileTransfer::progress, progress,
                     [progress](int done, int total, const QString&) {
                         progress->setMaximum(total);
                         progress->setValue(done);
                     });
    progress->show();
    return progress;
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/home/undo_offer.h"

#include "controller/device_link.h"
#include "controller/home_controller.h"
#include "controller/profile/safety_net.h"
#include "controller/translate.h"
#include "ui/home/unsaved_guard.h"
#include "ui/theme/my_styles.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace pttkeys {

UndoOffer::UndoOffer(HomeController& controller, QWidget* window)
    : QObject(window), controller_(controller), window_(window) {
    connect(&controller_.safetyNet(), &SafetyNet::undoOffered, this, &UndoOffer::offer);
    // A text field takes Ctrl+Z for its own text first; elsewhere in the
    // window it takes back the device's last overwrite.
    auto* shortcut = new QShortcut(QKeySequence::Undo, window_);
    connect(shortcut, &QShortcut::activated, this, &UndoOffer::undoLatest);
}

QString UndoOffer::offeredSnapshot() const {
    // A newer snapshot means a newer overwrite, which the offer does not
    // know how to take back.
    if (snapshot_.isEmpty())
        return {};
    const QStringList kept = controller_.safetyNet().store().list();
    return !kept.isEmpty() && kept.front() == snapshot_ ? snapshot_ : QString();
}

void UndoOffer::offer(const QString& doneText, const QString& snapshot) {
    snapshot_ = snapshot;
    showAppSnackBarWithAction(doneText, MyStyles::success(), translated("Undo"),
                              [this, snapshot] { undo(snapshot); });
}

void UndoOffer::undoLatest() {
    const QString snapshot = offeredSnapshot();
    if (snapshot.isEmpty()) {
        CustomSnackBar::showFailure(translated("Nothing to undo."));
        return;
    }
    undo(snapshot);
}

void UndoOffer::undo(const QString& snapshot) {
    if (!confirmDroppingEdits(window_, controller_, allButtons(controller_), true))
        return;
    // Taken back once; a second Ctrl+Z does not write it again.
    if (snapshot == snapshot_)
        snapshot_.clear();
    startDetached(controller_.safetyNet().undo(snapshot));
}

} // namespace pttkeys

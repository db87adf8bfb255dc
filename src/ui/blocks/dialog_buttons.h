// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace pttkeys {

// The "Cancel" / "Confirm" row at the foot of a modal dialog, at the reading
// end: Cancel rejects, Confirm accepts. The buttons are named
// `<namePrefix>Cancel` and `<namePrefix>Confirm`; `confirmRole` is the
// theme's role for Confirm ("primary", or "danger" for a destructive action).
struct DialogButtons {
    QHBoxLayout* row;
    QPushButton* cancel;
    QPushButton* confirm;
};
DialogButtons buildDialogButtons(QDialog* dialog, const QString& namePrefix,
                                 const char* confirmRole);

} // namespace pttkeys

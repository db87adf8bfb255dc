// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QProgressDialog;
class QString;
class QWidget;

namespace pttkeys {

class ProfileTransfer;

// A bar that follows `transfer` walking the buttons (a dump, an apply, a
// snapshot), shown at once and modal to `window`. It has no Cancel: a write
// stopped halfway would leave the device half changed, and a snapshot is
// what makes the action after it undoable. Its text is also its name for
// assistive technology. The caller closes it.
QProgressDialog* showTransferProgress(ProfileTransfer& transfer, QWidget* window,
                                      const QString& objectName, const QString& text);

} // namespace pttkeys

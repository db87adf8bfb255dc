// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;

namespace pttkeys {

// "Why can't I connect?": the node that was refused and the fix, with the
// command ready to copy. Opened from the product menu and the status badge.
class PermissionDialog : public QDialog {
    Q_OBJECT
public:
    // `node` empty: no refusal is known, the dialog says so.
    explicit PermissionDialog(const QString& node, QWidget* parent = nullptr);

    // The dialog's explanation as plain text.
    QString text() const;

    // Opens a dialog that deletes itself when closed, window-modal.
    static PermissionDialog* showFor(const QString& node, QWidget* parent);
};

} // namespace pttkeys

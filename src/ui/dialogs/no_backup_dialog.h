// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

namespace pttkeys {

// The question before an action overwrites the device although no snapshot
// of it could be made: "No backup could be made: <why>. Go on?". "Cancel"
// (the default) keeps the device as it is, "Confirm" goes on.
class NoBackupDialog : public QDialog {
    Q_OBJECT
public:
    NoBackupDialog(const QString& why, QWidget* parent = nullptr);

    // Asks the person; true only when they chose to go on. Tests replace the
    // question through setAnswerSource.
    static bool ask(const QString& why, QWidget* parent);
    using AnswerSource = std::function<bool(const QString& why)>;
    // An empty source restores the real dialog.
    static void setAnswerSource(AnswerSource source);
};

} // namespace pttkeys

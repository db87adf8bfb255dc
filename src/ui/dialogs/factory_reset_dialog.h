// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

namespace pttkeys {

// The modal question before a factory reset: "Cancel" closes it, the red
// "Confirm" accepts it.
class FactoryResetDialog : public QDialog {
    Q_OBJECT
public:
    // `dropped` names unsaved edits the reset would drop (none when empty).
    explicit FactoryResetDialog(QWidget* parent = nullptr, const QString& dropped = {});

    // Asks the person; true only when they confirmed. Tests replace the
    // question through setAnswerSource.
    static bool ask(QWidget* parent, const QString& dropped = {});
    using AnswerSource = std::function<bool(QWidget* parent)>;
    // An empty source restores the real dialog.
    static void setAnswerSource(AnswerSource source);
};

} // namespace pttkeys

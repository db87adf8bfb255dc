// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

namespace pttkeys {

// The question before something drops the person's unsaved edits: "Discard"
// or "Cancel", and, when the window is closing, "Save all" first. `detail`
// names what would be lost.
// "These unsaved changes will be lost: …", naming `what`: the one wording
// of every question about dropping edits.
QString droppedEditsText(const QString& what);

class UnsavedChangesDialog : public QDialog {
    Q_OBJECT
public:
    enum class Answer { cancel, discard, saveAll };

    UnsavedChangesDialog(const QString& detail, bool offerSave, QWidget* parent = nullptr);

    // Asks the person. Tests replace the question through setAnswerSource.
    static Answer ask(QWidget* parent, const QString& detail, bool offerSave);
    using AnswerSource = std::function<Answer(const QString& detail, bool offerSave)>;
    // An empty source restores the real dialog.
    static void setAnswerSource(AnswerSource source);
};

} // namespace pttkeys

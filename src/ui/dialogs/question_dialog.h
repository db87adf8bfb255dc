// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

namespace pttkeys {

// A modal yes-or-no question before an action with a consequence the person
// may not expect ("Auto-shutdown will be off. Save?"): "Cancel", the
// default, and "Confirm".
class QuestionDialog : public QDialog {
    Q_OBJECT
public:
    QuestionDialog(const QString& question, QWidget* parent = nullptr);

    // True only when the person confirmed. Tests answer through
    // setAnswerSource, which also hears the question.
    static bool ask(QWidget* parent, const QString& question);
    using AnswerSource = std::function<bool(QWidget* parent, const QString& question)>;
    // An empty source restores the real dialog.
    static void setAnswerSource(AnswerSource source);
};

} // namespace pttkeys

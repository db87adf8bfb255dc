// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

namespace pttkeys {

// The modal media key picker of a media macro step: one tile per media key
// (icon above its label) in table order, the step's current key highlighted.
// A tile picks its key and closes; "Cancel" closes without a choice.
class MediaPickerDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 480;
    static constexpr int kColumns = 4;

    explicit MediaPickerDialog(int currentCode, QWidget* parent = nullptr);

    // The code of the tile chosen, nothing before a choice.
    std::optional<int> chosenCode() const { return chosen_; }

    // Asks the person; the chosen key's code, or nothing after "Cancel".
    // Tests answer through setAnswerSource instead.
    static std::optional<int> ask(QWidget* parent, int currentCode);
    using AnswerSource = std::function<std::optional<int>(QWidget* parent, int currentCode)>;
    // An empty source restores the real dialog.
    static void setAnswerSource(AnswerSource source);

private:
    std::optional<int> chosen_;
};

} // namespace pttkeys

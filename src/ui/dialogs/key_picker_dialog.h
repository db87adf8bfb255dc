// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/dialogs/key_picker_model.h"
#include "ui/widgets/keyboard_gen.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QScrollArea;

namespace pttkeys {

// The modal key picker of a keyboard macro step: three on-screen keyboards
// (main keyboard, navigation block, keypad) on which any modifiers and at
// most six other keys can be marked; the chosen modifiers and then the
// regular keys in pick order as chips, each with a cross that drops it;
// "Cancel" and "Confirm". Its size stays fixed while it is open and fits the
// screen: the keyboards scroll, the buttons stay in view.
class KeyPickerDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 875;
    // The row of chosen keys keeps this height, empty or full.
    static constexpr int kChipRowHeight = 34;

    // Opens on a step's data: its keys start marked, in table order. Presses
    // are also reported to `sink` when one is given.
    explicit KeyPickerDialog(const std::vector<int>& stepData, KeyboardGen::KeySink sink = {},
                             QWidget* parent = nullptr);

    // The step's eight data bytes as they stand now (what "Confirm" gives).
    std::vector<int> pickedData() const { return model_.confirmedData(); }
    const KeyPickerModel& model() const { return model_; }

    // Takes the size the content needs, at most `available` (the screen's
    // room when the dialog opens); the rest scrolls.
    void fitInto(QSize available);

    // Asks the person; the new eight data bytes after "Confirm", nothing
    // after "Cancel". Tests answer through setAnswerSource instead.
    static std::optional<std::vector<int>> ask(QWidget* parent, const std::vector<int>& stepData,
                                               KeyboardGen::KeySink sink = {});
    using AnswerSource =
        std::function<std::optional<std::vector<int>>(QWidget* parent, const std::vector<int>&)>;
    // An empty source restores the real dialog.
    static void setAnswerSource(AnswerSource source);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildSection(const QString& iconName, const char* titleKey, KeyboardGen* keys);
    void refresh();
    void rebuildChips();

    KeyPickerModel model_;
    std::array<KeyboardGen*, 3> keyboards_{};
    QLabel* count_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* chipRow_ = nullptr;
    QHBoxLayout* chips_ = nullptr;
    QList<int> shownOrder_;
    int shownModifiers_ = -1;
    QSize wanted_;
};

} // namespace pttkeys

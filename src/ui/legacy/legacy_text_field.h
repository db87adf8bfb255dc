// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;

namespace pttkeys {

class TextFieldModel;

// One of the two texts of a legacy button: a label, a single-line field and
// a character counter under it. The counter counts against 100 and only
// marks a longer text (it does not stop typing); the field itself takes at
// most 200 characters. The person's edits go to `onEdited`; the field
// follows the model when the controller changes the text (a decoded reply,
// a key click, "Clear").
class LegacyTextField : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCounterLength = 100;
    static constexpr int kMaxLength = 200;

    LegacyTextField(const char* labelKey, const QString& objectName,
                    std::function<void(const QString&)> onEdited, QWidget* parent = nullptr);

    // Shows the model's text; a field that already shows it keeps its cursor.
    void showText(const QString& text);
    // The keys picked on the keyboards, which the button sends instead of a
    // text: shown greyed in the empty field, and told to assistive
    // technology. Empty when none is picked.
    void showPickedKeys(const QString& label);
    QLineEdit* edit() const { return edit_; }

private:
    void retranslate();
    void updateCounter();

    const char* labelKey_;
    QLabel* label_;
    QLineEdit* edit_;
    QLabel* counter_;
};

} // namespace pttkeys

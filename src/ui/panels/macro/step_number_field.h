// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace pttkeys {

// A small whole-number field of a macro step with its label above it. Every
// edit is read as a decimal number (0 when it cannot be read), its fraction
// dropped, and signalled; the owner limits it and hands the stored value back.
// Leaving the field shows the stored value, so the screen never keeps a text
// ("up", "12.7") that is not what the device gets.
class StepNumberField : public QWidget {
    Q_OBJECT
public:
    StepNumberField(int width, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    // Shows `value`, but leaves the text alone while it already means that
    // value, so a refresh never moves the cursor of a person typing.
    void setValue(long long value);
    QLineEdit* lineEdit() const { return edit_; }
    QLabel* label() const { return label_; }

signals:
    void edited(long long value);

private:
    QLabel* label_;
    QLineEdit* edit_;
    long long value_ = 0;
};

} // namespace pttkeys

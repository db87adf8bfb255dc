// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;

namespace pttkeys {

// A compact numeric text field with its label floating above it. Every edit
// is read as a decimal number (0 when it cannot be read, the empty text
// included) and handed to the change callback.
class NumField : public QWidget {
    Q_OBJECT
public:
    NumField(const char* labelKey, std::function<void(double)> onChanged, double initialValue,
             QWidget* parent = nullptr);

    // Shows `value` rounded to a whole number. Leaves the text alone when it
    // already means that number, so a refresh never moves the cursor of a
    // person typing.
    void setValue(double value);
    QLineEdit* lineEdit() const { return edit_; }

    static double parse(const QString& text);

private:
    QLabel* label_;
    QLineEdit* edit_;
};

} // namespace pttkeys

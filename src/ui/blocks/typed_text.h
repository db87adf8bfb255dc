// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QLineEdit;

namespace pttkeys {

// A line edit's text as the person changes it: typed, pasted, or set whole
// through assistive technology -- which changes the text without key
// presses and so never raises QLineEdit::textEdited -- but not what the
// program itself shows in it through show().
class TypedText : public QObject {
    Q_OBJECT
public:
    // Lives as long as `edit`.
    explicit TypedText(QLineEdit* edit);

    // Puts `text` in the field without reporting it as an edit.
    void show(const QString& text);

signals:
    void edited(const QString& text);

private:
    QLineEdit* edit_;
    bool showing_ = false;
};

// Shows `text` in `edit`, through its TypedText when one watches it, so that
// the program's own text never reads as the person's.
void showText(QLineEdit* edit, const QString& text);

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;

namespace pttkeys {

class TextFieldModel;

// A small labelled number box of a mode row ("Interval per round [100] ms"). The field
// mirrors a controller-owned text model; every change of its text goes to
// `onEdited`, which keeps the typed text, and the end of editing (Enter, focus leaving)
// to `onFinished`, which rewrites it to the number it stands for.
class LoopValueBox : public QWidget {
    Q_OBJECT
public:
    // The caption and unit are translation keys; they follow the language.
    LoopValueBox(const char* captionKey, const char* unitKey, TextFieldModel* model,
                 std::function<void(const QString&)> onEdited, std::function<void()> onFinished,
                 QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    // A short word on where the value comes from ("not known"), under the
    // field and in its accessible description.
    void setNote(const QString& note);
    QLabel* note() const { return note_; }

private:
    void showModelText();

    // The controller releases its text models when it closes, which may
    // happen before the screen goes away.
    QPointer<TextFieldModel> model_;
    QLineEdit* field_;
    QLabel* note_ = nullptr;
};

} // namespace pttkeys

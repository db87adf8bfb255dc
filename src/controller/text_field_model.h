// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace pttkeys {

// The text behind an edit field that the controller owns, so the controller
// can rewrite what the person sees (a clamped number, a cleared field).
class TextFieldModel : public QObject {
    Q_OBJECT
public:
    explicit TextFieldModel(QString text = {}, QObject* parent = nullptr)
        : QObject(parent), text_(std::move(text)) {}

    const QString& text() const { return text_; }
    void setText(const QString& text) {
        if (text == text_)
            return;
        text_ = text;
        emit textChanged(text_);
    }
    void clear() { setText(QString()); }

signals:
    void textChanged(const QString& text);

private:
    QString text_;
};

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/key_mode/loop_value_box.h"

#include "controller/text_field_model.h"
#include "controller/translate.h"
#include "ui/blocks/language_follower.h"
#include "ui/blocks/left_to_right_text.h"
#include "ui/blocks/number_note.h"
#include "ui/blocks/reserved_line_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pttkeys {

LoopValueBox::LoopValueBox(const char* captionKey, const char* unitKey, TextFieldModel* model,
                           std::function<void(const QString&)> onEdited,
                           std::function<void()> onFinished, QWidget* parent)
    : QWidget(parent), model_(model), field_(new QLineEdit(this)) {
    setProperty("role", "loopBox");
    auto* captionLabel = new QLabel(this);
    captionLabel->setProperty("role", "loopCaption");
    captionLabel->setBuddy(field_);
    auto* unitLabel = new QLabel(this);
    unitLabel->setProperty("role", "loopCaption");
    field_->setFixedWidth(96);
    field_->setAlignment(Qt::AlignCenter);
    field_->setInputMethodHints(Qt::ImhDigitsOnly);
    keepLeftToRight(field_);

    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(captionLabel);
    row->addWidget(field_);
    row->addWidget(unitLabel);
    row->addStretch(1);
    // The notes go under the field, each on a line kept for it: a note that
    // changes while the person types moves no field, here or beside.
    note_ = new ReservedLineLabel(this);
    note_->setProperty("role", "loopNote");
    note_->setObjectName(QStringLiteral("loopValueNote"));
    auto* note = new NumberNote(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 4, 10, 4);
    layout->setSpacing(2);
    layout->addLayout(row);
    layout->addWidget(note_);
    layout->addWidget(note);

    followLanguage(this, [this, captionLabel, unitLabel, captionKey, unitKey] {
        captionLabel->setText(translated(captionKey));
        unitLabel->setText(translated(unitKey));
        field_->setAccessibleName(translated(captionKey));
    });

    showModelText();
    if (model_)
        connect(model_, &TextFieldModel::textChanged, this, [this] { showModelText(); });
    // Any change of the text counts, typed or set without key presses (an
    // accessibility client), so the model always holds what the field shows.
    connect(field_, &QLineEdit::textChanged, this,
            [callback = std::move(onEdited)](const QString& text) { callback(text); });
    connect(field_, &QLineEdit::textEdited, note, &QWidget::hide);
    // The field is rewritten to the number it stands for; the note says why
    // when that is another number than the one typed.
    connect(field_, &QLineEdit::editingFinished, this,
            [this, note, finished = std::move(onFinished)] {
                const QString typed = field_->text();
                finished();
                note->explain(typed, field_->text());
            });
}

void LoopValueBox::setNote(const QString& note) {
    if (note_->text() != note)
        note_->setText(note);
    field_->setAccessibleDescription(note);
}

void LoopValueBox::showModelText() {
    // Rewriting only on a real difference keeps the cursor where the person
    // is typing.
    if (model_ && field_->text() != model_->text())
        field_->setText(model_->text());
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/macro/step_number_field.h"

#include "ui/blocks/left_to_right_text.h"
#include "ui/blocks/num_field.h"
#include "ui/blocks/typed_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace pttkeys {

namespace {
// Turns what is typed into whole numbers and keeps the text in line with the value the owner
// accepts. An edit passes through wholePart, which cuts toward zero (12.7 gives 12, -12.7 gives
// -12), and leaves as edited. The field does not store that number itself: value_ changes only in
// setValue, so an owner that limits or refuses an edit has to call it with the result. Leaving the
// field then shows value_.
long long wholePart(const QString& text) {
    const double value = std::trunc(NumField::parse(text));
    // Far beyond every limit of a step; keeps the conversion defined.
    return static_cast<long long>(std::clamp(value, -1e15, 1e15));
}
} // namespace

StepNumberField::StepNumberField(int width, QWidget* parent)
    : QWidget(parent), label_(new QLabel(this)), edit_(new QLineEdit(this)) {
    label_->setProperty("role", "fieldLabel");
    label_->setBuddy(edit_);
    edit_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    keepLeftToRight(edit_);
    edit_->setFixedWidth(width);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(label_);
    layout->addWidget(edit_);
    connect(new TypedText(edit_), &TypedText::edited, this,
            [this](const QString& text) { emit edited(wholePart(text)); });
    connect(edit_, &QLineEdit::editingFinished, this, [this] {
        if (edit_->text() != QString::number(value_))
            showText(edit_, QString::number(value_));
    });
}

void StepNumberField::setLabel(const QString& label) {
    label_->setText(label);
}

void StepNumberField::setValue(long long value) {
    value_ = value;
    // An emptied field means 0 while the person is still typing in it.
    const QString text = edit_->text();
    // The unrounded number is compared, so "12.7" does not count as 12 and is replaced. An empty
    // field without focus also falls through, which is how a new field gets its first "0".
    if ((!text.isEmpty() || edit_->hasFocus()) &&
        NumField::parse(text) == static_cast<double>(value))
        return;
    showText(edit_, QString::number(value));
}

} // namespace pttkeys

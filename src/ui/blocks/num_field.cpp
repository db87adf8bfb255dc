// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/num_field.h"

#include "controller/translate.h"
#include "ui/blocks/language_follower.h"
#include "ui/blocks/left_to_right_text.h"
#include "ui/blocks/typed_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

namespace pttkeys {

// Puts a label above a line edit and carries numbers both ways: setValue writes a rounded number
// into the edit, and text reported by TypedText goes through parse to the callback. setValue also
// reads the present text with parse, so it judges "unchanged" by the same number the callback
// would get.
NumField::NumField(const char* labelKey, std::function<void(double)> onChanged, double initialValue,
                   QWidget* parent)
    : QWidget(parent), label_(new QLabel(this)), edit_(new QLineEdit(this)) {
    label_->setProperty("role", "fieldLabel");
    label_->setBuddy(edit_);
    edit_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    keepLeftToRight(edit_);
    edit_->setMinimumWidth(90);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(label_);
    layout->addWidget(edit_);

    // The key is captured as a pointer and read at each language change, so it has to outlive the
    // field, as a string literal does.
    followLanguage(this, [this, labelKey] {
        label_->setText(translated(labelKey));
        edit_->setAccessibleName(translated(labelKey));
    });
    // Set before the callback is connected, so the starting value is not reported as an edit.
    setValue(initialValue);
    connect(new TypedText(edit_), &TypedText::edited, this,
            [callback = std::move(onChanged)](const QString& text) {
                if (callback)
                    callback(parse(text));
            });
}

void NumField::setValue(double value) {
    const double rounded = std::round(value);
    // Empty text also parses as 0, so it is tested apart; otherwise setValue(0) would leave a new
    // field blank. With "2.0" in the field, setValue(2.4) rounds to 2 and keeps the text.
    if (!edit_->text().isEmpty() && parse(edit_->text()) == rounded)
        return;
    showText(edit_, QString::number(static_cast<long long>(rounded)));
}

double NumField::parse(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

} // namespace pttkeys

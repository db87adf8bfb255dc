// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/typed_text.h"

#include <QLineEdit>

namespace pttkeys {

// Turns textChanged into edited unless showing_ is up. setText emits textChanged before it
// returns, so raising the flag just around that call in show() is enough to filter out the
// program's own text.
TypedText::TypedText(QLineEdit* edit) : QObject(edit), edit_(edit) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showing_)
            emit edited(text);
    });
}

void TypedText::show(const QString& text) {
    showing_ = true;
    edit_->setText(text);
    showing_ = false;
}

void showText(QLineEdit* edit, const QString& text) {
    // The constructor makes the TypedText a direct child of its edit, so a deeper search is not
    // needed.
    if (auto* typed = edit->findChild<TypedText*>(QString(), Qt::FindDirectChildrenOnly))
        typed->show(text);
    else
        edit->setText(text);
}

} // namespace pttkeys

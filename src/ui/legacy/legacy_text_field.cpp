// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/legacy/legacy_text_field.h"

#include "controller/translate.h"
#include "ui/blocks/language_follower.h"
#include "ui/blocks/typed_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

namespace pttkeys {

// Keeps two sources of text apart. Edits by the person arrive through TypedText, which updates the
// counter and then hands the text to the callback; text from the controller enters through
// showText, which has to update the counter itself. The label key is stored as a bare pointer, so
// its string must outlive the field.
LegacyTextField::LegacyTextField(const char* labelKey, const QString& objectName,
                                 std::function<void(const QString&)> onEdited, QWidget* parent)
    : QWidget(parent), labelKey_(labelKey), label_(new QLabel(this)), edit_(new QLineEdit(this)),
      counter_(new QLabel(this)) {
    label_->setObjectName(objectName + QStringLiteral("Label"));
    label_->setProperty("role", "legacyFieldLabel");
    label_->setBuddy(edit_);
    edit_->setObjectName(objectName);
    edit_->setMaxLength(kMaxLength);
    counter_->setObjectName(objectName + QStringLiteral("Counter"));
    counter_->setProperty("role", "legacyCounter");
    counter_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(label_);
    layout->addWidget(edit_);
    layout->addWidget(counter_);

    // Only what the person types (or sets through assistive technology);
    // texts the controller shows must not count as typed.
    connect(new TypedText(edit_), &TypedText::edited, this, [this, onEdited = std::move(onEdited)] {
        updateCounter();
        onEdited(edit_->text());
    });
    followLanguage(this, [this] { retranslate(); });
    updateCounter();
}

void LegacyTextField::showText(const QString& text) {
    if (edit_->text() == text)
        return;
    // Qualified because the member of the same name hides the free function here.
    pttkeys::showText(edit_, text);
    updateCounter();
}

void LegacyTextField::showPickedKeys(const QString& label) {
    // The description holds the bare label while the placeholder wraps it in isolate marks, so the
    // description is the one to compare.
    if (edit_->accessibleDescription() == label)
        return;
    // Isolated, so a right-to-left window keeps "Ctrl+A" from reading "A+Ctrl".
    edit_->setPlaceholderText(label.isEmpty() ? label : QChar(0x2066) + label + QChar(0x2069));
    edit_->setAccessibleDescription(label);
}

void LegacyTextField::retranslate() {
    const QString label = translated(labelKey_);
    label_->setText(label);
    edit_->setAccessibleName(label);
}

void LegacyTextField::updateCounter() {
    // QString counts UTF-16 units, so an emoji outside the basic plane adds 2.
    const int length = static_cast<int>(edit_->text().size());
    counter_->setText(QStringLiteral("%1/%2").arg(length).arg(kCounterLength));
    // Past 100 the counter turns red, but typing goes on.
    counter_->setProperty("over", length > kCounterLength);
    counter_->setAccessibleName(counter_->text());
    // Style sheet rules that select on a property are not reapplied when it changes; polishing
    // again does that, as when 100/100 becomes 101/100.
    counter_->style()->unpolish(counter_);
    counter_->style()->polish(counter_);
}

} // namespace pttkeys

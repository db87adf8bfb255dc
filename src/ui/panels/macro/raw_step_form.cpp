// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/macro/raw_step_form.h"

#include "protocol/macro_step_edit.h"
#include "ui/blocks/left_to_right_text.h"
#include "ui/blocks/typed_text.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>

namespace pttkeys {

namespace {
QString canonical(const std::vector<int>& data) {
    return QString::fromStdString(protocol::formatRawHex(data));
}

// One char per character typed, so pairs are cut from characters, not from
// the bytes of their encoding; anything outside ASCII is no hex digit.
std::vector<int> bytesOf(const QString& text) {
    std::string chars;
    chars.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text)
        chars += c.unicode() < 128 ? static_cast<char>(c.unicode()) : '?';
    return protocol::parseRawHex(chars);
}
} // namespace

RawStepForm::RawStepForm(std::shared_ptr<const MacroEditorContext> context, QWidget* parent)
    : MacroStepForm(std::move(context), parent), field_(new QLineEdit(this)) {
    field_->setObjectName(QStringLiteral("rawStepHex"));
    field_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    keepLeftToRight(field_);
    // A plain-text hint: hex reads the same in every language.
    field_->setPlaceholderText(QStringLiteral("Hex"));
    connect(new TypedText(field_), &TypedText::edited, this, &RawStepForm::edit);
    connect(field_, &QLineEdit::editingFinished, this, [this] {
        if (field_->text() != canonical(entry_.data))
            showText(field_, canonical(entry_.data));
    });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field_);
    retranslate();
}

void RawStepForm::showEntry() {
    // While the person types, the text stays as typed as long as it means
    // the stored bytes ("01 0" is still the one byte 01).
    const QString text = field_->text();
    if (field_->hasFocus() && bytesOf(text) == entry_.data)
        return;
    if (text != canonical(entry_.data))
        showText(field_, canonical(entry_.data));
}

void RawStepForm::retranslate() {
    field_->setAccessibleName(controlName(QStringLiteral("Hex")));
    showEntry();
}

void RawStepForm::edit(const QString& text) {
    protocol::MacroEntry next = entry_;
    next.data = bytesOf(text);
    next.dataLength = static_cast<int>(next.data.size());
    commit(next);
}

} // namespace pttkeys

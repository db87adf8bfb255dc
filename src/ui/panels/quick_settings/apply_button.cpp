// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/quick_settings/apply_button.h"

#include "controller/translate.h"
#include "ui/widgets/icon_font.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace pttkeys {

// Keeps the text, icon and accessible name of the button in line with its preset name and busy
// flag. Both setters store their part and call showTexts, which sets all three anew, so they can
// be called in any order. The size hint measures both texts whichever is shown, so it stays the
// same when the state changes.
ApplyButton::ApplyButton(QWidget* parent) : QPushButton(parent) {
    setProperty("role", "primary");
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    showTexts();
}

void ApplyButton::setPresetName(const QString& name) {
    presetName_ = name;
    showTexts();
}

void ApplyButton::setBusy(bool busy) {
    if (busy == busy_)
        return;
    busy_ = busy;
    // The style sheet picks the busy look from this property.
    setProperty("busy", busy);
    // Qt does not match property selectors again when a property changes; taking the style off and
    // putting it back does that.
    style()->unpolish(this);
    style()->polish(this);
    showTexts();
}

QSize ApplyButton::sizeHint() const {
    return sizeFor(translated("Apply")).expandedTo(sizeFor(translated("Applying…")));
}

QSize ApplyButton::sizeFor(const QString& label) const {
    // What QPushButton asks of the style for its own text, asked for both.
    QStyleOptionButton option;
    initStyleOption(&option);
    // initStyleOption has filled in the text shown now; it is replaced so that the style measures
    // the label asked for.
    option.text = label;
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, label);
    // The 4 is the gap between icon and text: a 16 px icon and 40 px of text need 60 px, before
    // the style adds its frame and padding.
    const QSize contents(option.iconSize.width() + 4 + textSize.width(),
                         std::max(option.iconSize.height(), textSize.height()));
    option.rect.setSize(contents);
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, this);
}

void ApplyButton::showTexts() {
    if (busy_) {
        setText(translated("Applying…"));
        setIcon(Icons::icon(QStringLiteral("timer-sand"), Qt::white));
        setAccessibleName(translated("Applying %1").arg(presetName_));
    } else {
        setText(translated("Apply"));
        setIcon(Icons::icon(QStringLiteral("content-save"), Qt::white));
        setAccessibleName(translated("Apply %1").arg(presetName_));
    }
}

} // namespace pttkeys

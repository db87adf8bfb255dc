// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/quick_settings/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace pttkeys {

// Paints one line of plain text, shortened to the present width, while text() stays whole. The
// Ignored policy makes layouts disregard the width hint, so a long text cannot widen its
// surroundings. Plain text is needed because the characters are measured and drawn as they stand,
// without reading markup.
ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString& text) {
    setText(text);
    setToolTip(text);
}

bool ElidedLabel::isElided() const {
    // A text exactly as wide as the area still fits: 100 px in 100 px is whole, 101 px is cut.
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

QSize ElidedLabel::minimumSizeHint() const {
    // Room for the ellipsis only: the layout may squeeze the label that far.
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + margins.left() + margins.right(),
            fontMetrics().height() + margins.top() + margins.bottom()};
}

QSize ElidedLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(text()) + margins.left() + margins.right(),
            fontMetrics().height() + margins.top() + margins.bottom()};
}

void ElidedLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect area = contentsRect();
    // Cut anew at each paint, so a resize needs no stored state; a text that fits comes back
    // unchanged.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    // Leading edge in either direction: left in English, right in Arabic.
    const Qt::Alignment alignment =
        QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);
    style()->drawItemText(&painter, area, static_cast<int>(alignment), palette(), isEnabled(),
                          shown, foregroundRole());
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/virtual_key_button.h"

#include "ui/accessibility/accessible_role.h"
#include "ui/widgets/icon_font.h"

#include <QPainter>
#include <QPainterPath>

namespace pttkeys {

VirtualKeyButton::VirtualKeyButton(KeyboardEntityPtr key, QWidget* parent)
    : QAbstractButton(parent) {
    setAccessibleRole(this, AccessibleRole::key);
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    // A key face reads as printed on the key in every language: in a
    // right-to-left window the painter would mirror brackets and "<" ">".
    setLayoutDirection(Qt::LeftToRight);
    setKey(std::move(key));
}

QString VirtualKeyButton::objectNameFor(const KeyboardEntity& key) {
    QString hid = key.hid;
    hid.replace(QLatin1Char(','), QLatin1Char('_'));
    return QStringLiteral("key_%1_%2").arg(key.name, hid);
}

void VirtualKeyButton::setKey(KeyboardEntityPtr key) {
    key_ = std::move(key);
    face_ = KeyFace::of(*key_);
    setObjectName(objectNameFor(*key_));
    setEnabled(face_.pressable());
    refresh();
}

void VirtualKeyButton::refresh() {
    if (!face_.pressable()) {
        setToolTip({});
        setAccessibleName(face_.lowerLine);
        setChecked(false);
        update();
        return;
    }
    const QString toolTip = KeyFace::nameText(*key_, key_->toolTop);
    setToolTip(toolTip);
    // The tooltip names the key in the current language; for icon keys it
    // is the only text there is.
    setAccessibleName(toolTip.isEmpty() ? KeyFace::nameText(*key_, key_->title) : toolTip);
    setChecked(key_->selected);
    update();
}

QSize VirtualKeyButton::sizeHint() const {
    return {40, 36};
}

void VirtualKeyButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // A painter takes the application's direction, not the widget's: in an
    // Arabic window it would mirror "(" into ")" and swap "<" and ">".
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);

    if (face_.kind == KeyFace::Kind::placeholder) {
        paintLabel(painter, area);
        return;
    }

    // A soft blue shadow: a few widening, fading outlines below the key.
    for (int ring = 1; ring <= 2; ++ring) {
        QColor shadow(0x21, 0x96, 0xF3, 40 / ring);
        painter.setPen(QPen(shadow, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(area.adjusted(-ring * 0.5, 0, ring * 0.5, ring), kCornerRadius,
                                kCornerRadius);
    }

    QColor fill = key_->selected ? QColor::fromRgba(kSelectedColor) : QColor(Qt::transparent);
    if (isDown() && !key_->selected)
        fill = QColor(0xE1, 0xF5, 0xFE);
    painter.setBrush(fill);
    // Focus shows as a thick dark-blue ring, plain to see on the amber of
    // a marked key as well.
    QPen border(hasFocus() ? QColor(0x0D, 0x47, 0xA1) : QColor::fromRgba(kBorderColor),
                hasFocus() ? 2.5 : 1);
    painter.setPen(border);
    painter.drawRoundedRect(area, kCornerRadius, kCornerRadius);

    switch (face_.kind) {
    case KeyFace::Kind::text:
        paintLabel(painter, area);
        break;
    case KeyFace::Kind::icon:
        paintIcon(painter, area);
        break;
    case KeyFace::Kind::spaceBar:
        paintSpaceBar(painter, area);
        break;
    case KeyFace::Kind::empty:
    case KeyFace::Kind::placeholder:
        break;
    }
}

void VirtualKeyButton::paintLabel(QPainter& painter, const QRectF& area) const {
    QFont labelFont = font();
    labelFont.setWeight(QFont::Normal);
    labelFont.setPixelSize(qMax(1, qRound(face_.fontSize)));
    painter.setFont(labelFont);
    painter.setPen(Qt::black);
    if (face_.upperLine.isEmpty()) {
        painter.drawText(area, Qt::AlignCenter | Qt::TextDontClip, face_.lowerLine);
        return;
    }
    // Two lines at the label's line height, centred as one block.
    const double line = face_.fontSize * face_.lineHeight;
    const QRectF upper(area.left(), area.center().y() - line, area.width(), line);
    const QRectF lower(area.left(), area.center().y(), area.width(), line);
    painter.drawText(upper, Qt::AlignCenter | Qt::TextDontClip, face_.upperLine);
    painter.drawText(lower, Qt::AlignCenter | Qt::TextDontClip, face_.lowerLine);
}

void VirtualKeyButton::paintIcon(QPainter& painter, const QRectF& area) const {
    const char32_t glyph = Icons::codePoint(face_.iconName);
    const QString family = Icons::fontFamily();
    if (glyph == 0 || family.isEmpty()) {
        // Without the icon font the key still says what it is.
        QFont fallback = font();
        fallback.setPixelSize(qMax(1, qRound(key_->fontSize * 3 / 4)));
        painter.setFont(fallback);
        painter.setPen(Qt::black);
        painter.drawText(area, Qt::AlignCenter, key_->title);
        return;
    }
    QFont iconFont(family);
    iconFont.setPixelSize(qMax(1, qRound(qMin(24.0, qMin(area.height(), area.width()) * 0.72))));
    painter.setFont(iconFont);
    painter.setPen(Qt::black);
    painter.drawText(area, Qt::AlignCenter, QString::fromUcs4(&glyph, 1));
}

void VirtualKeyButton::paintSpaceBar(QPainter& painter, const QRectF& area) const {
    // The space-bar symbol: a wide, shallow open bracket.
    const double halfWidth = qMin(area.width() * 0.3, 48.0);
    const double depth = qMin(area.height() * 0.18, 6.0);
    const QPointF centre = area.center() + QPointF(0, depth / 2);
    QPainterPath bar;
    bar.moveTo(centre + QPointF(-halfWidth, -depth));
    bar.lineTo(centre + QPointF(-halfWidth, 0));
    bar.lineTo(centre + QPointF(halfWidth, 0));
    bar.lineTo(centre + QPointF(halfWidth, -depth));
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(bar);
}

} // namespace pttkeys

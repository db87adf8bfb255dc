// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/legacy/toggle_switch.h"

#include "ui/theme/my_styles.h"

#include <QPainter>

namespace pttkeys {

// Paints a checkable button as a switch and keeps no state of its own: checked, enabled, focus and
// layout direction are read from the widget at each paint. The fixed size policy holds it at the
// size hint in layouts.
ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ToggleSwitch::sizeHint() const {
    return {40, 22};
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At 40 by 22 the track is 38 by 16, and the 18 pixel knob stands out one pixel above and
    // below it.
    const QRectF track = QRectF(rect()).adjusted(1, 3, -1, -3);
    QColor trackColor = isChecked() ? MyStyles::accent() : QColor(0xC9, 0xCF, 0xD6);
    if (!isEnabled())
        trackColor.setAlpha(110);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColor);
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);

    const qreal knob = height() - 4.0;
    // The knob stands at the "on" end, which is the right in left-to-right
    // layouts and the left in right-to-left ones.
    const bool atEnd = isChecked() != (layoutDirection() == Qt::RightToLeft);
    // At that size x is 20 on the right and 2 on the left; checked in a right-to-left layout gives
    // 2.
    const qreal x = atEnd ? width() - knob - 2.0 : 2.0;
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
    painter.drawEllipse(QRectF(x, 2.0, knob, knob));
    if (hasFocus()) {
        painter.setPen(QPen(MyStyles::accent(), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), height() / 2.0,
                                height() / 2.0);
    }
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/color_picker/hue_bar_painter.h"

#include "ui/dialogs/color_picker/color_picker_accessibility.h"
#include "ui/theme/my_styles.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace pttkeys {

namespace {
constexpr double kCornerRadius = 6.0;
} // namespace

HueBarPainter::HueBarPainter(QWidget* parent) : QWidget(parent), markerColor_(Qt::red) {
    installColorPickerAccessibility();
    // Strong focus takes both Tab and a click, so the arrow keys work right after a press.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(16, 120);
}

// Emits nothing, so it can be called in answer to `picked` without starting a loop. The marker
// colour is compared as well as the hue because it can change while the hue stands still.
void HueBarPainter::setHue(double hue, const QColor& markerColor) {
    if (hue == hue_ && markerColor == markerColor_)
        return;
    hue_ = hue;
    markerColor_ = markerColor;
    update();
    // Announced after `hue_` is stored, so assistive technology that reads the hue back gets the
    // new one.
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, hue_);
        QAccessible::updateAccessibility(&event);
    }
}

// A drag can leave the widget, hence the clamp: in a bar 120 high, y = 30 gives 90 and y = -5
// gives 0. A bar without height answers 0 instead of dividing.
double HueBarPainter::hueTap(double y, double height) {
    return height > 0 ? std::clamp(y / height * 360.0, 0.0, 360.0) : 0.0;
}

// At height 120 the centre runs from 8 to 112, with hue 180 at 60. The inner std::max keeps the
// upper bound from falling below the lower one in a very short bar, which std::clamp does not
// allow.
double HueBarPainter::markerCentre(double hue, double height) {
    return std::clamp(hue / 360.0 * height, kMarkerInset,
                      std::max(kMarkerInset, height - kMarkerInset));
}

void HueBarPainter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();

    QLinearGradient hues(area.topLeft(), area.bottomLeft());
    // Seven stops, 60 degrees apart, spread evenly so that the colour at a height agrees with the
    // linear mapping in hueTap.
    const QColor stops[] = {QColor(0xFF0000u), QColor(0xFFFF00u), QColor(0x00FF00u),
                            QColor(0x00FFFFu), QColor(0x0000FFu), QColor(0xFF00FFu),
                            QColor(0xFF0000u)};
    for (int index = 0; index < 7; ++index)
        hues.setColorAt(index / 6.0, stops[index]);
    QPainterPath outline;
    outline.addRoundedRect(area, kCornerRadius, kCornerRadius);
    painter.fillPath(outline, hues);

    // The focus ring shows once the person moves around with the keyboard,
    // as the style does for buttons.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        // The pen is centred on its path, so a 2 wide ring needs an inset of 1 to stay within the
        // widget.
        painter.setPen(QPen(MyStyles::accent(), 2));
        painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), kCornerRadius - 1, kCornerRadius - 1);
    }

    // The marker spans the bar, filled with the chosen colour in a thin white
    // frame with a faint dark edge so it reads on every hue.
    const double centre = markerCentre(hue_, area.height());
    // The 0.75 inset is half of the 1.5 wide white pen, which keeps the frame from being cut at
    // the sides.
    const QRectF marker(0.75, centre - kMarkerHeight / 2, area.width() - 1.5, kMarkerHeight);
    painter.setPen(QPen(QColor(0, 0, 0, 70), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(marker.adjusted(-0.5, -1, 0.5, 1), 3.5, 3.5);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(markerColor_);
    painter.drawRoundedRect(marker, 3, 3);
}

void HueBarPainter::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    pick(hueTap(event->position().y(), height()));
}

void HueBarPainter::mouseMoveEvent(QMouseEvent* event) {
    // A move event carries no single button, so the held buttons are tested instead.
    if (!(event->buttons() & Qt::LeftButton))
        return QWidget::mouseMoveEvent(event);
    pick(hueTap(event->position().y(), height()));
}

void HueBarPainter::keyPressEvent(QKeyEvent* event) {
    const double step = event->modifiers() & Qt::ShiftModifier ? 10.0 : 1.0;
    // Down moves the marker down the bar, towards 360.
    switch (event->key()) {
    case Qt::Key_Up:
        // Rounding first puts the steps on whole degrees: from 41.6, Up goes to 41 and then to 40.
        return pick(std::round(hue_) - step);
    case Qt::Key_Down:
        return pick(std::round(hue_) + step);
    case Qt::Key_Home:
        return pick(0.0);
    case Qt::Key_End:
        return pick(360.0);
    default:
        // The base class leaves the key unaccepted, so the dialog around the bar can still act on
        // it.
        return QWidget::keyPressEvent(event);
    }
}

void HueBarPainter::pick(double hue) {
    // Mouse, keyboard and assistive requests all end here. The ends do not wrap: Down at 360 stays
    // at 360. `hue_` is left alone, and the marker moves only when setHue is called.
    emit picked(std::clamp(hue, 0.0, 360.0));
}

void HueBarPainter::requestHue(double hue) {
    pick(hue);
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/color_picker/sat_bri_painter.h"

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
constexpr double kCornerRadius = 8.0;

// Moves a 0..1 amount by whole percent steps, landing on the percent grid so
// that repeated steps never drift.
double stepPercent(double amount, int percent) {
    // With 0.437, a step of 1 rounds 43.7 to 44 and lands on 0.45. At the ends the amount stays at
    // 0 or 1.
    return std::clamp((std::round(amount * 100.0) + percent) / 100.0, 0.0, 1.0);
}
} // namespace

SatBriPainter::SatBriPainter(QWidget* parent) : QWidget(parent) {
    installColorPickerAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    setMinimumSize(120, 120);
    // The default colour equals the initial `color_`, but the invalid `baseColor_` lets this first
    // call past the early return in setColor, so the background starts as the pure red of hue 0.
    setColor({});
}

void SatBriPainter::setColor(const HsvColor& color) {
    if (color == color_ && baseColor_.isValid())
        return;
    const QColor base = color.hueColor();
    // The base has 8-bit channels, so close hues can share one: 10.1 and 10.2 both give 255, 43,
    // 0. Then only the marker needs drawing again.
    if (shouldRepaint(baseColor_, base)) {
        update();
    } else {
        // Same background: only the marker's old and new places change.
        update(markerRect(color_));
        update(markerRect(color));
    }
    // Stored after the updates above, because they need the old colour to find the place the
    // marker is leaving. The accessibility event below in turn needs the new one.
    color_ = color;
    baseColor_ = base;
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, saturationValueText(color_));
        QAccessible::updateAccessibility(&event);
    }
}

QRect SatBriPainter::markerRect(const HsvColor& color) const {
    const QPointF centre = markerCentre(color.saturation, color.value, size());
    // Half the marker is 6, so the reach is 10. The drawn shadow ends 8.5 below the centre, which
    // leaves room for soft edges. toAlignedRect rounds outwards, so a fractional centre does not
    // leave traces behind.
    const double reach = kMarkerSize / 2 + 4; // ring and shadow included
    return QRectF(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)).toAlignedRect();
}

// y grows downwards while value grows upwards, hence the 1 - y / height: a press at (30, 30) in a
// 120 by 120 square gives saturation 0.25 and value 0.75. Without a width the saturation is 0,
// without a height the value is 1.
std::pair<double, double> SatBriPainter::matrixTap(double x, double y, double width,
                                                   double height) {
    const double saturation = width > 0 ? std::clamp(x / width, 0.0, 1.0) : 0.0;
    const double value = height > 0 ? std::clamp(1.0 - y / height, 0.0, 1.0) : 1.0;
    return {saturation, value};
}

QPointF SatBriPainter::markerCentre(double saturation, double value, QSizeF size) {
    const double half = kMarkerSize / 2;
    // At an extent of 120 the centre stays within 6..114, so a saturation of 0.01 is drawn at 6
    // rather than 1.2: near the edges the marker shows less than the stored colour holds. The
    // inner std::max keeps the clamp's bounds in order when the extent is smaller than the marker.
    auto keepInside = [half](double position, double extent) {
        return std::clamp(position, half, std::max(half, extent - half));
    };
    return {keepInside(saturation * size.width(), size.width()),
            keepInside((1.0 - value) * size.height(), size.height())};
}

bool SatBriPainter::shouldRepaint(const QColor& before, const QColor& after) {
    return before.alpha() != after.alpha() || before.hsvHueF() != after.hsvHueF() ||
           before.hsvSaturationF() != after.hsvSaturationF() || before.valueF() != after.valueF();
}

// The other coordinate is passed on unchanged, so moving along one axis does not disturb the
// other.
void SatBriPainter::requestSaturation(double saturation) {
    pick(saturation, color_.value);
}

void SatBriPainter::requestValue(double value) {
    pick(color_.saturation, value);
}

void SatBriPainter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    QPainterPath outline;
    outline.addRoundedRect(area, kCornerRadius, kCornerRadius);

    // The rounded clip is meant for the three fills alone; restoring drops it before the ring and
    // the marker are drawn.
    painter.save();
    painter.setClipPath(outline);
    painter.fillRect(area, baseColor_);
    // White goes on before black, and the order matters. White at opacity 1 - saturation pales the
    // hue, then black at opacity 1 - value scales the result by value, which is the HSV formula.
    // With red at 0.5 and 0.5 the channels become 255, 127.5, 127.5 and then about 128, 64, 64, as
    // toRgb gives.
    QLinearGradient whiteToClear(area.topLeft(), area.topRight());
    whiteToClear.setColorAt(0, QColor(255, 255, 255, 255));
    whiteToClear.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(area, whiteToClear);
    QLinearGradient clearToBlack(area.topLeft(), area.bottomLeft());
    clearToBlack.setColorAt(0, QColor(0, 0, 0, 0));
    clearToBlack.setColorAt(1, QColor(0, 0, 0, 255));
    painter.fillRect(area, clearToBlack);
    painter.restore();

    // The focus ring shows once the person moves around with the keyboard,
    // as the style does for buttons.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        painter.setPen(QPen(MyStyles::accent(), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), kCornerRadius - 1, kCornerRadius - 1);
    }

    // The marker: the chosen colour in a white ring with a faint shadow, so it
    // reads on white and on black alike.
    const QPointF centre = markerCentre(color_.saturation, color_.value, area.size());
    const double radius = kMarkerSize / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    // One pixel lower and 1.5 wider than the marker. If this grows, the margin in markerRect must
    // grow with it, or partial repaints will leave remains.
    painter.drawEllipse(centre + QPointF(0, 1), radius + 1.5, radius + 1.5);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(color_.toRgb());
    // Radius 5 plus half of the 2 wide pen makes the outer edge 6, half of `kMarkerSize`.
    painter.drawEllipse(centre, radius - 1, radius - 1);
}

void SatBriPainter::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    pickAt(event->position());
}

void SatBriPainter::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return QWidget::mouseMoveEvent(event);
    // Positions outside the square are fine during a drag, since matrixTap clamps them to the
    // nearest edge.
    pickAt(event->position());
}

void SatBriPainter::keyPressEvent(QKeyEvent* event) {
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    // Only the axis being moved is snapped to whole percents; the other keeps its exact amount.
    switch (event->key()) {
    case Qt::Key_Left:
        return pick(stepPercent(color_.saturation, -step), color_.value);
    case Qt::Key_Right:
        return pick(stepPercent(color_.saturation, step), color_.value);
    case Qt::Key_Up:
        return pick(color_.saturation, stepPercent(color_.value, step));
    case Qt::Key_Down:
        return pick(color_.saturation, stepPercent(color_.value, -step));
    default:
        return QWidget::keyPressEvent(event);
    }
}

void SatBriPainter::pickAt(const QPointF& position) {
    const auto [saturation, value] = matrixTap(position.x(), position.y(), width(), height());
    pick(saturation, value);
}

// Only reports the wish. `color_` and the marker change when setColor is called, and the clamp
// also covers out-of-range amounts from the two request methods.
void SatBriPainter::pick(double saturation, double value) {
    emit picked(std::clamp(saturation, 0.0, 1.0), std::clamp(value, 0.0, 1.0));
}

} // namespace pttkeys

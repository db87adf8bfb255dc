// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/dialogs/color_picker/hsv_color.h"

#include <QWidget>
#include <utility>

namespace pttkeys {

// The saturation/value square of the colour picker: the pure hue, whitened
// towards the left and darkened towards the bottom, with a round marker at
// the current saturation (across) and value (up). A press or drag moves the
// marker there; so do the arrow keys, one percent a step (ten with Shift).
// The square keeps white on the left in right-to-left layouts too: it is a
// picture of the colour space, not a line of text.
class SatBriPainter : public QWidget {
    Q_OBJECT
public:
    explicit SatBriPainter(QWidget* parent = nullptr);

    // The colour the marker shows; the background follows its hue.
    void setColor(const HsvColor& color);
    const HsvColor& color() const { return color_; }
    // The background: the colour's hue at full saturation and value.
    QColor baseColor() const { return baseColor_; }

    // Saturation and value under a press at (x, y) in a square of the given
    // size: x / width and 1 - y / height, each kept to 0..1.
    static std::pair<double, double> matrixTap(double x, double y, double width, double height);
    // Where the marker's centre sits: saturation x width across and
    // (1 - value) x height down, kept far enough from the edges (half the
    // marker) that the whole marker stays inside.
    static QPointF markerCentre(double saturation, double value, QSizeF size);
    static constexpr double kMarkerSize = 12.0;
    // Whether a new background colour needs a repaint: any change of alpha,
    // hue, saturation or value does.
    static bool shouldRepaint(const QColor& before, const QColor& after);

    // Move the marker as a press would (for assistive technology).
    void requestSaturation(double saturation);
    void requestValue(double value);

signals:
    // The person moved the marker.
    void picked(double saturation, double value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect markerRect(const HsvColor& color) const;
    void pickAt(const QPointF& position);
    void pick(double saturation, double value);

    HsvColor color_;
    QColor baseColor_;
};

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace pttkeys {

// The hue bar of the colour picker: red at the top through yellow, green,
// cyan, blue and magenta back to red at the bottom, with a flat marker
// across the bar at the current hue. A press or drag moves the marker
// there; so do the arrow keys, one degree a step (ten with Shift), and Home
// and End jump to the two ends.
class HueBarPainter : public QWidget {
    Q_OBJECT
public:
    explicit HueBarPainter(QWidget* parent = nullptr);

    // The hue the marker stands at and the colour it is filled with.
    void setHue(double hue, const QColor& markerColor);
    double hue() const { return hue_; }

    // The hue under a press at height y: y / height x 360, kept to 0..360.
    static double hueTap(double y, double height);
    // The marker's centre line: hue / 360 x height, kept far enough from the
    // ends that the whole marker stays inside.
    static double markerCentre(double hue, double height);
    static constexpr double kMarkerHeight = 10.0;
    static constexpr double kMarkerInset = 8.0; // half the marker and a little more

    // Moves the marker as a press would (for assistive technology).
    void requestHue(double hue);

signals:
    // The person moved the marker.
    void picked(double hue);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pick(double hue);

    double hue_ = 0.0;
    QColor markerColor_;
};

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

class QGraphicsDropShadowEffect;

namespace pttkeys {

// A rounded tile filled with one colour, under a soft glow of the same
// colour. Shows a colour; does not react to the pointer.
class ColorSwatch : public QWidget {
    Q_OBJECT
public:
    // `glowOpacity` is the glow's strength, 0..1.
    ColorSwatch(QSize size, double radius, double glowOpacity, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    double radius_;
    double glowOpacity_;
    QGraphicsDropShadowEffect* glow_;
};

} // namespace pttkeys

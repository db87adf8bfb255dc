// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QGraphicsEffect>
#include <QPointF>
#include <functional>

class QImage;
class QPainter;

namespace pttkeys {

// A soft glow of one colour under a widget: the widget's shape, moved by
// `offset`, blurred by `blurRadius` pixels and filled with the colour, drawn
// before the widget itself (the look of a drop shadow).
//
// Qt's own drop shadow renders the widget into a picture on every paint,
// and that render first brings the whole window's pending geometry up to
// date: on the first paint of a glowing swatch it laid out the hidden
// product menu and loaded the Chinese and Arabic fonts for its language
// entries. This effect asks the widget to paint its shape into a small
// image instead, and paints the widget itself the ordinary way.
class GlowEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    using ShapePainter = std::function<void(QPainter&)>;

    // `paintShape` paints the widget's opaque shape in its own coordinates.
    GlowEffect(ShapePainter paintShape, double blurRadius, QPointF offset,
               QObject* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const { return color_; }

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    ShapePainter paintShape_;
    double blurRadius_;
    QPointF offset_;
    QColor color_;
};

// The alpha of `image` (premultiplied ARGB) blurred by `radius` pixels, as
// an image of the same size whose colour is black: a recursive
// (exponential) blur along the rows and then the columns, both ways, at
// half the resolution for the wider radii.
QImage blurredAlpha(const QImage& image, double radius);

} // namespace pttkeys

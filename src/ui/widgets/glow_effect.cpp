// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/glow_effect.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>
#include <utility>

namespace pttkeys {

namespace {
// Fixed-point precisions of the blur: the weight in 12 bits, the running
// value in 10 more bits than the 8 of an alpha.
constexpr int kWeightBits = 12;
// The running value takes up to 8 + 10 + 12 = 30 bits, which fits a signed 32-bit int. Together
// the two precisions can grow by one bit at most before a fully opaque line overflows.
constexpr int kValueBits = 10;

// One line of the alpha plane, forwards and back: each value moves towards
// the running one by `weight`, so a lone opaque pixel fades out over about
// the radius.
void blurLine(uchar* line, int count, qsizetype step, int weight) {
    // Starting from 0 treats the space before the line as transparent.
    int running = 0;
    uchar* pixel = line;
    auto blend = [&running, weight](uchar* value) {
        // With a weight of 2048, half of 4096, an opaque pixel after transparent ones lifts the
        // running value halfway and is stored as 127.
        running += weight * ((int(*value) << kValueBits) - (running >> kWeightBits));
        *value = static_cast<uchar>(running >> (kValueBits + kWeightBits));
    };
    for (int index = 0; index < count; ++index, pixel += step)
        blend(pixel);
    // The first loop ends one step past the line, so this returns to the last pixel. The way back
    // starts at the one before it and carries the running value on; a line of one pixel has no way
    // back.
    pixel -= step;
    for (int index = count - 2; index >= 0; --index) {
        pixel -= step;
        blend(pixel);
    }
}

// Every value the mean of a 2×2 block (rounded down, pairwise).
QImage halved(const QImage& alpha) {
    // An odd last row or column is dropped: 41 pixels become 20.
    QImage half(alpha.width() / 2, alpha.height() / 2, QImage::Format_Alpha8);
    auto mean = [](int a, int b) { return (a + b) >> 1; };
    for (int y = 0; y < half.height(); ++y) {
        const uchar* top = alpha.constScanLine(2 * y);
        const uchar* bottom = alpha.constScanLine(2 * y + 1);
        uchar* out = half.scanLine(y);
        for (int x = 0; x < half.width(); ++x)
            out[x] = static_cast<uchar>(
                mean(mean(top[2 * x], top[2 * x + 1]), mean(bottom[2 * x], bottom[2 * x + 1])));
    }
    return half;
}
} // namespace

QImage blurredAlpha(const QImage& image, double radius) {
    QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    alpha.setDevicePixelRatio(1); // worked on pixel for pixel
    int scale = 1;
    // Half the resolution leaves a quarter of the pixels to blur. The radius is halved too, so
    // that the glow reaches equally far once the result is scaled up again.
    if (radius >= 4 && alpha.width() >= 2 * radius && alpha.height() >= 2 * radius) {
        alpha = halved(alpha);
        scale = 2;
        radius /= 2;
    }
    // The weight that leaves 2/255 of a value at `radius` pixels' distance.
    const int weight = radius <= 1e-5
                           ? (1 << kWeightBits) - 1
                           : static_cast<int>(std::lround(
                                 (1 << kWeightBits) * (1 - std::pow(2.0 / 255.0, 1.0 / radius))));
    // The columns work on the output of the rows, which spreads the blur in both directions. A
    // radius of 14 that was halved to 7 gives a weight of 2047, so each step covers about half the
    // remaining difference.
    for (int y = 0; y < alpha.height(); ++y)
        blurLine(alpha.scanLine(y), alpha.width(), 1, weight);
    for (int x = 0; x < alpha.width(); ++x)
        blurLine(alpha.scanLine(0) + x, alpha.height(), alpha.bytesPerLine(), weight);

    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    painter.drawImage(QPoint(0, 0), alpha);
    painter.end();
    // Set only after painting, so that the painter above worked in image pixels and not in scaled
    // units.
    result.setDevicePixelRatio(image.devicePixelRatio());
    return result;
}

GlowEffect::GlowEffect(ShapePainter paintShape, double blurRadius, QPointF offset, QObject* parent)
    : QGraphicsEffect(parent), paintShape_(std::move(paintShape)), blurRadius_(blurRadius),
      offset_(offset), color_(Qt::transparent) {}

void GlowEffect::setColor(const QColor& color) {
    // A repaint renders and blurs the shape again, so an unchanged colour asks for none.
    if (color == color_)
        return;
    color_ = color;
    update();
}

// Tells Qt how far the drawing reaches beyond the widget. For a 40×40 widget with offset (0, 3)
// and blur 14 the result starts at (-14, -11) and measures 68×68.
QRectF GlowEffect::boundingRectFor(const QRectF& rect) const {
    return rect.united(
        rect.translated(offset_).adjusted(-blurRadius_, -blurRadius_, blurRadius_, blurRadius_));
}

void GlowEffect::draw(QPainter* painter) {
    const QRect area = boundingRectFor(sourceBoundingRect()).toAlignedRect();
    const QPaintDevice* device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : 1.0;
    if (color_.alpha() > 0 && !area.isEmpty()) {
        QImage shape(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        shape.setDevicePixelRatio(ratio);
        shape.fill(Qt::transparent);
        QPainter shapePainter(&shape);
        // Moves the area's top left corner to the image's origin and applies the glow's offset in
        // one step; in the 40×40 example this is a shift by (14, 14).
        shapePainter.translate(offset_ - QPointF(area.topLeft()));
        paintShape_(shapePainter);
        shapePainter.end();

        QImage glow = blurredAlpha(shape, blurRadius_);
        QPainter tint(&glow);
        // SourceIn keeps the blurred alpha as a mask, scaled by the colour's own alpha, and
        // replaces the black with the glow colour.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(QRectF(QPointF(0, 0), glow.deviceIndependentSize()), color_);
        tint.end();
        painter->drawImage(area.topLeft(), glow);
    }
    // Comes last so that the widget covers its glow, and stands outside the condition so that it
    // is drawn without a glow too.
    drawSource(painter);
}

} // namespace pttkeys

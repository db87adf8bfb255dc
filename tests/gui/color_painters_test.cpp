// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/color_picker/hue_bar_painter.h"
#include "ui/dialogs/color_picker/sat_bri_painter.h"

#include <QImage>
#include <gtest/gtest.h>

namespace pttkeys {
namespace {

// Whether the pixel is within a few steps of `expected` on every channel.
::testing::AssertionResult near(const QImage& image, QPoint at, QColor expected) {
    const QColor seen = image.pixelColor(at);
    const int off =
        std::max({std::abs(seen.red() - expected.red()), std::abs(seen.green() - expected.green()),
                  std::abs(seen.blue() - expected.blue())});
    // The channel that is furthest off decides: (250, 5, 0) against pure red gives 5 and passes,
    // while one channel off by 13 fails.
    if (off <= 12)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "at " << at.x() << "," << at.y() << " saw " << seen.name().toStdString()
           << ", expected " << expected.name().toStdString();
}

TEST(ColorPainters, SquareFadesToWhiteOnTheLeftAndBlackAtTheBottom) {
    SatBriPainter square;
    square.resize(400, 220);
    square.setColor({120, 0.5, 0.5}); // marker in the middle, out of the way
    // The pixels are read with widget coordinates, so the picture must have one pixel for each
    // unit of the widget's size.
    const QImage image = square.grab().toImage();
    // Each pixel shows the colour of its place: saturation across, value up.
    for (const QPoint at :
         {QPoint(10, 10), QPoint(390, 10), QPoint(100, 150), QPoint(200, 216), QPoint(390, 200)}) {
        // The divisors repeat the size given to resize, so (100, 150) stands for saturation 0.25
        // and value 1 - 150/220, about 0.32.
        const HsvColor there{120, at.x() / 400.0, 1 - at.y() / 220.0};
        EXPECT_TRUE(near(image, at, there.toRgb()));
    }
    // The marker shows the colour itself.
    EXPECT_TRUE(near(image, {200, 110}, HsvColor{120, 0.5, 0.5}.toRgb()));
}

TEST(ColorPainters, HueBarRunsFromRedThroughTheHuesBackToRed) {
    HueBarPainter bar;
    bar.resize(28, 360);
    // Row 270 keeps the marker 30 rows or more from the stops sampled below. At 360 rows one row
    // is one degree, and the last row is 359.
    bar.setHue(270, Qt::black);
    const QImage image = bar.grab().toImage();
    const std::pair<int, QColor> stops[] = {{1, QColor(0xFF0000u)},   {60, QColor(0xFFFF00u)},
                                            {120, QColor(0x00FF00u)}, {180, QColor(0x00FFFFu)},
                                            {240, QColor(0x0000FFu)}, {358, QColor(0xFF0000u)}};
    for (const auto& [y, color] : stops)
        EXPECT_TRUE(near(image, {14, y}, color));
    EXPECT_TRUE(near(image, {14, 270}, Qt::black)); // the marker
}

TEST(ColorPainters, MarkersStayInside) {
    const QSizeF size(400, 220);
    // The centre is kept 6 from each edge: 0.01 of 400 is 4, which becomes 6, and full saturation
    // at 400 becomes 394.
    const std::tuple<double, double, QPointF> square[] = {
        {0, 1, {6, 6}}, {1, 0, {394, 214}}, {0.5, 0.5, {200, 110}}, {0.01, 0.99, {6, 6}}};
    for (const auto& [saturation, value, centre] : square)
        EXPECT_EQ(SatBriPainter::markerCentre(saturation, value, size), centre);
    // A hue scales to the height and stays 8 from the ends: 180 gives 110, 1 gives about 0.6 and
    // becomes 8, 360 gives 220 and becomes 212.
    const std::pair<double, double> bar[] = {{0, 8}, {1, 8}, {180, 110}, {360, 212}};
    for (const auto& [hue, y] : bar)
        EXPECT_EQ(HueBarPainter::markerCentre(hue, 220), y);
}

TEST(ColorPainters, OnlyAChangedBackgroundRepaintsTheSquare) {
    const QColor red(0xFF0000);
    EXPECT_FALSE(SatBriPainter::shouldRepaint(red, QColor(0xFF0000u)));
    // One step in green or in alpha is already a change.
    EXPECT_TRUE(SatBriPainter::shouldRepaint(red, QColor(0xFF0100u)));
    EXPECT_TRUE(SatBriPainter::shouldRepaint(red, QColor(255, 0, 0, 254)));
}

TEST(ColorPainters, HueBarShowsTheSameHuesWhereverItsMarkerStands) {
    // Only the marker moves with the hue; the bar behind it stays as it was.
    HueBarPainter bar;
    bar.resize(28, 360);
    bar.setHue(30, Qt::black);
    const QImage before = bar.grab().toImage();
    bar.setHue(300, Qt::white);
    const QImage after = bar.grab().toImage();
    // These rows lie between the two markers at 30 and 300, so neither marker covers them in
    // either picture.
    for (const int y : {60, 120, 180, 240})
        EXPECT_EQ(after.pixelColor(14, y), before.pixelColor(14, y)) << y;
    EXPECT_TRUE(near(after, {14, 300}, Qt::white));
    // Row 30 was under the first marker and must show its own orange again.
    EXPECT_TRUE(near(after, {14, 30}, QColor(0xFF8000u)));
}

} // namespace
} // namespace pttkeys

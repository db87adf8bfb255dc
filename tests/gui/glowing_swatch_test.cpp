// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/glowing_swatch_button.h"

#include <QAction>
#include <QHBoxLayout>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace pttkeys {
namespace {

// A window with a glowing swatch and, elsewhere in it, a menu that has
// never been opened (as the header's product menu).
struct GlowWindow {
    GlowWindow() {
        window.resize(160, 120);
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(40, 30, 40, 30);
        swatch = new GlowingSwatchButton(QSize(42, 42), 10, 0.25);
        layout->addWidget(swatch, 0, Qt::AlignCenter);
        menu = new QMenu(&window);
        menu->addAction(QStringLiteral("English"));
        window.show();
    }
    QWidget window;
    GlowingSwatchButton* swatch;
    QMenu* menu;
};

TEST(GlowingSwatch, GlowsInItsColourAroundTheTileAndLeavesTheRestOfTheWindowAlone) {
    GlowWindow shown;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
    shown.swatch->setGlowingColor(QColor(0, 0, 255));
    shown.window.repaint();
    // Painting the glow does not bring the hidden menu's geometry up to
    // date (laying it out would load the fonts of its entries for nothing).
    // Checked before grab(), which does that on purpose.
    EXPECT_TRUE(shown.menu->testAttribute(Qt::WA_PendingResizeEvent));

    // Just below the tile (the glow falls 3 px down): the background
    // tinted blue, fading further out; well away from the tile, nothing.
    const QImage picture = shown.window.grab().toImage();
    const QRect tile = shown.swatch->geometry();
    const QColor background = picture.pixelColor(2, 2);
    const QColor near = picture.pixelColor(tile.center().x(), tile.bottom() + 4);
    const QColor far = picture.pixelColor(tile.center().x(), tile.bottom() + 14);
    EXPECT_LT(near.red(), background.red() - 5);
    EXPECT_GT(near.blue(), near.red() + 5);
    EXPECT_GT(far.red(), near.red());
    EXPECT_EQ(picture.pixelColor(tile.center().x(), 2), background);
}

} // namespace
} // namespace pttkeys

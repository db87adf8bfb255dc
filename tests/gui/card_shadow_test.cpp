// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/card_shadow.h"

#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <gtest/gtest.h>

namespace pttkeys {
namespace {

// The shadow as its rings are defined: four rounded outlines, each two
// pixels wider than the last and dropped two pixels, minus the card.
QImage ringsAround(const QRect& card, const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(15, 23, 42, 3));
    const QRectF body = QRectF(card).translated(0, 2);
    for (int layer = 1; layer <= 4; ++layer) {
        const double spread = layer * 2;
        QPainterPath ring;
        ring.addRoundedRect(body.adjusted(-spread, -spread, spread, spread), 14 + spread,
                            14 + spread);
        ring.addRoundedRect(QRectF(card), 14, 14);
        painter.drawPath(ring);
    }
    return image;
}

// Whatever the card's size, the shadow drawn around it is its rings, to
// within rounding: the corners sit at the card's corners and the sides run
// the card's whole length. A card too small for the drawn corners gets its
// rings painted.
TEST(CardShadow, IsTheCardsRingsAtEverySize) {
    const QSize cards[] = {{300, 120}, {28, 30}, {640, 41}, {20, 20}, {29, 300}};
    for (const QSize& cardSize : cards) {
        SCOPED_TRACE(testing::Message() << cardSize.width() << "x" << cardSize.height());
        QWidget parent;
        parent.setAttribute(Qt::WA_DontShowOnScreen);
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, Qt::white);
        parent.setPalette(palette);
        parent.resize(cardSize + QSize(60, 60));
        auto* card = new QFrame(&parent);
        card->setGeometry(QRect(QPoint(30, 25), cardSize));
        addCardShadow(card);
        parent.show();

        const QImage shown = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected =
            ringsAround(card->geometry(), parent.size()).convertToFormat(QImage::Format_RGB32);
        int worst = 0;
        QPoint worstAt;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (card->geometry().contains(x, y))
                    continue;
                const QRgb a = shown.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                const int difference =
                    std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
                if (difference > worst) {
                    worst = difference;
                    worstAt = QPoint(x, y);
                }
            }
        }
        EXPECT_LE(worst, 1) << "at " << worstAt.x() << "," << worstAt.y();
        // And the shadow is there: below the card's middle, darker than the page.
        const QRgb under = shown.pixel(30 + cardSize.width() / 2, 25 + cardSize.height() + 2);
        EXPECT_LT(qRed(under), 255);
    }
}

} // namespace
} // namespace pttkeys

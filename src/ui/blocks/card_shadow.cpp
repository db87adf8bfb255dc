// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/card_shadow.h"

#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace pttkeys {

namespace {
// The card's corner radius (the theme's 14 px) and how the shadow falls:
// two pixels down, fading out over eight.
constexpr double kRadius = 14;
constexpr int kDrop = 2;
constexpr int kLayers = 4;
constexpr int kLayerStep = 2;
const QColor kShade(15, 23, 42, 3);
constexpr char kPainterName[] = "cardShadowPainter";
constexpr char kCardShadowProperty[] = "cardShadow";

// The rings around a card: each its rounded outline grown by one more step
// (and dropped a little) minus the card itself, so where they overlap the
// shade adds up. Edges this faint show no steps: no antialiasing.
void paintRings(QPainter& painter, const QRectF& card) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kShade);
    const QRectF body = card.translated(0, kDrop);
    for (int layer = 1; layer <= kLayers; ++layer) {
        const double spread = layer * kLayerStep;
        QPainterPath ring; // odd-even: the outline minus the card
        ring.addRoundedRect(body.adjusted(-spread, -spread, spread, spread), kRadius + spread,
                            kRadius + spread);
        ring.addRoundedRect(card, kRadius, kRadius);
        painter.drawPath(ring);
    }
}

// A card's shadow is the same at every size but for the length of its
// straight sides. It is drawn once around a small card into an image; a
// card of any size then gets the image's corners at its own corners and
// the image's sides stretched along its sides, without filling any path.
constexpr int kReach = kLayers * kLayerStep;                 // beyond the card
constexpr int kCornerWidth = kReach + int(kRadius);          // left and right
constexpr int kCornerHeight = kReach + kDrop + int(kRadius); // top and bottom
constexpr int kSmallCard = 2 * int(kRadius) + 12;            // leaves straight sides

const QImage& shadowImage() {
    static const QImage image = [] {
        QImage result(kSmallCard + 2 * kReach, kSmallCard + 2 * kReach + kDrop,
                      QImage::Format_ARGB32_Premultiplied);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        paintRings(painter, QRectF(kReach, kReach, kSmallCard, kSmallCard));
        return result;
    }();
    return image;
}

// Nine pieces of the image at `card`: corners as they are, sides stretched,
// the middle (under the card) left out.
void paintShadowImage(QPainter& painter, const QRect& card) {
    const QImage& image = shadowImage();
    const int columns[] = {0, kCornerWidth, image.width() - kCornerWidth, image.width()};
    const int rows[] = {0, kCornerHeight, image.height() - kCornerHeight, image.height()};
    const int left = card.x() - kReach;
    const int top = card.y() - kReach;
    const int targetColumns[] = {left, left + kCornerWidth,
                                 card.right() + 1 + kReach - kCornerWidth,
                                 card.right() + 1 + kReach};
    const int bottom = card.bottom() + 1 + kReach + kDrop;
    const int targetRows[] = {top, top + kCornerHeight, bottom - kCornerHeight, bottom};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1)
                continue;
            const QRect source(QPoint(columns[column], rows[row]),
                               QPoint(columns[column + 1] - 1, rows[row + 1] - 1));
            const QRect target(QPoint(targetColumns[column], targetRows[row]),
                               QPoint(targetColumns[column + 1] - 1, targetRows[row + 1] - 1));
            if (!target.isEmpty())
                painter.drawImage(target, image, source);
        }
    }
}

// One per parent of cards: paints the shadows of all of its shadowed cards
// between its own background and its children.
class ShadowPainter : public QObject {
public:
    explicit ShadowPainter(QWidget* parent) : QObject(parent), parent_(parent) {
        setObjectName(QLatin1String(kPainterName));
        parent_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent_ || event->type() != QEvent::Paint)
            return QObject::eventFilter(watched, event);
        // The parent draws its own background first; then the shadows.
        static_cast<QObject*>(parent_)->event(event);
        paintShadows();
        return true;
    }

private:
    void paintShadows() {
        QPainter painter(parent_);
        for (QFrame* card : parent_->findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
            if (!card->isVisible() || !card->property(kCardShadowProperty).toBool())
                continue;
            const QRect geometry = card->geometry();
            // A card smaller than the image's corners gets its rings drawn.
            if (geometry.width() >= 2 * int(kRadius) &&
                geometry.height() >= 2 * int(kRadius) + kDrop)
                paintShadowImage(painter, geometry);
            else
                paintRings(painter, QRectF(geometry));
        }
    }

    QWidget* parent_;
};

void ensurePainter(QWidget* parent) {
    if (parent &&
        !parent->findChild<QObject*>(QLatin1String(kPainterName), Qt::FindDirectChildrenOnly))
        new ShadowPainter(parent);
}

// Sees the card move to another parent.
class ParentWatcher : public QObject {
public:
    explicit ParentWatcher(QFrame* card) : QObject(card), card_(card) {
        card_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == card_ && event->type() == QEvent::ParentChange)
            ensurePainter(card_->parentWidget());
        return QObject::eventFilter(watched, event);
    }

private:
    QFrame* card_;
};
} // namespace

void addCardShadow(QFrame* card) {
    card->setProperty(kCardShadowProperty, true);
    new ParentWatcher(card);
    ensurePainter(card->parentWidget());
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/card_shadow.h"

#include <QEvent>
#include <QFrame>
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
        // Edges this faint show no steps: no antialiasing, a quicker fill.
        painter.setPen(Qt::NoPen);
        painter.setBrush(kShade);
        for (QFrame* card : parent_->findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
            if (!card->isVisible() || !card->property(kCardShadowProperty).toBool())
                continue;
            // Rings around the card, not filled rectangles under it: the
            // card hides its inside anyway, and the fill would cost its area.
            const QRectF body = QRectF(card->geometry()).translated(0, kDrop);
            for (int layer = 1; layer <= kLayers; ++layer) {
                const double spread = layer * kLayerStep;
                QPainterPath ring; // odd-even: the outline minus the card
                ring.addRoundedRect(body.adjusted(-spread, -spread, spread, spread),
                                    kRadius + spread, kRadius + spread);
                ring.addRoundedRect(QRectF(card->geometry()), kRadius, kRadius);
                painter.drawPath(ring);
            }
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

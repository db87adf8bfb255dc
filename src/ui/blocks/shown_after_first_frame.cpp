// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/shown_after_first_frame.h"

#include <QEvent>

namespace pttkeys {

ShownAfterFirstFrame::ShownAfterFirstFrame(QWidget* content, QWidget* panel, QWidget* parent)
    : QWidget(parent), content_(content), panel_(panel) {
    // No layout of its own: a layout around a hidden part would answer for
    // its place with an empty size. The part fills this widget, and this
    // widget asks for what the part asks for, held back or shown.
    content_->setParent(this);
    content_->hide();
    setSizePolicy(content_->sizePolicy());
}

QSize ShownAfterFirstFrame::sizeHint() const {
    return content_->sizeHint();
}

QSize ShownAfterFirstFrame::minimumSizeHint() const {
    return content_->minimumSizeHint();
}

bool ShownAfterFirstFrame::hasHeightForWidth() const {
    return content_->hasHeightForWidth();
}

int ShownAfterFirstFrame::heightForWidth(int width) const {
    return content_->heightForWidth(width);
}

bool ShownAfterFirstFrame::event(QEvent* event) {
    // The part's hints changed (it has no layout here to tell): the layout
    // this widget stands in asks again.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::event(event);
}

void ShownAfterFirstFrame::resizeEvent(QResizeEvent* event) {
    content_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void ShownAfterFirstFrame::showEvent(QShowEvent* event) {
    // Watched from the first show on, once the panel is complete: a filter
    // installed later runs first, before any that takes the panel's paint
    // event for itself (the cards' shadows do).
    if (heldBack_ && !watching_) {
        watching_ = true;
        panel_->installEventFilter(this);
    }
    QWidget::showEvent(event);
}

void ShownAfterFirstFrame::paintEvent(QPaintEvent* event) {
    // Painted itself: its panel's frame is being painted.
    releaseAfterThisFrame();
    QWidget::paintEvent(event);
}

bool ShownAfterFirstFrame::eventFilter(QObject* watched, QEvent* event) {
    // The frame is painted and sent to the screen in the same turn of the
    // event loop as this paint event; the part is shown in the next turn.
    if (watched == panel_ && event->type() == QEvent::Paint)
        releaseAfterThisFrame();
    return QWidget::eventFilter(watched, event);
}

void ShownAfterFirstFrame::releaseAfterThisFrame() {
    if (queued_)
        return;
    queued_ = true;
    panel_->removeEventFilter(this);
    QMetaObject::invokeMethod(this, &ShownAfterFirstFrame::release, Qt::QueuedConnection);
}

void ShownAfterFirstFrame::release() {
    heldBack_ = false;
    content_->setGeometry(rect());
    content_->show();
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/built_after_first_frame.h"

#include <QEvent>
#include <QLayout>
#include <memory>

namespace pttkeys {

BuiltAfterFirstFrame::BuiltAfterFirstFrame(Build build, QWidget* panel)
    : QWidget(panel), build_(std::move(build)), panel_(panel) {
    // An empty place: no height of its own in the panel's first frame.
    setFixedSize(0, 0);
}

void BuiltAfterFirstFrame::showEvent(QShowEvent* event) {
    // Watched from the first show on, once the panel is complete: a filter
    // installed later runs first, before any that takes the panel's paint
    // event for itself (the cards' shadows do).
    if (isHeldBack() && !watching_) {
        watching_ = true;
        panel_->installEventFilter(this);
    }
    QWidget::showEvent(event);
}

bool BuiltAfterFirstFrame::eventFilter(QObject* watched, QEvent* event) {
    // The frame is painted and sent to the screen in the same turn of the
    // event loop as this paint event; the part is built in the next turn.
    if (watched == panel_ && event->type() == QEvent::Paint)
        buildAfterThisFrame();
    return QWidget::eventFilter(watched, event);
}

void BuiltAfterFirstFrame::buildAfterThisFrame() {
    if (queued_)
        return;
    queued_ = true;
    panel_->removeEventFilter(this);
    QMetaObject::invokeMethod(this, &BuiltAfterFirstFrame::build, Qt::QueuedConnection);
}

void BuiltAfterFirstFrame::build() {
    part_ = build_();
    build_ = nullptr;
    // The part takes this widget's place among the panel's own children, so
    // it is painted (and its card's shadow drawn) like the parts built with
    // the panel.
    QLayout* layout = panel_->layout();
    // The layout hands back the item that held this place.
    std::unique_ptr<QLayoutItem> placeItem(layout ? layout->replaceWidget(this, part_) : nullptr);
    if (!placeItem)
        part_->setParent(panel_);
    hide();
    // Now, not in yet another turn, as a layout shows a widget it adopts.
    part_->show();
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/key_mode/key_mode_row.h"

#include "controller/translate.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/blocks/language_follower.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>

namespace pttkeys {

KeyModeRow::KeyModeRow(int mode, const char* labelKey, QWidget* parent)
    : QFrame(parent), mode_(mode), radio_(new QRadioButton(this)), layout_(new QHBoxLayout(this)) {
    setObjectName(QStringLiteral("keyModeRow_%1").arg(mode));
    setProperty("role", "modeRow");
    setCursor(Qt::PointingHandCursor);
    // Rows with and without loop boxes line up at one height.
    setMinimumHeight(56);
    // A group named by its mode: the loop boxes of modes 2 and 3 have the
    // same captions, and the group says which mode a field belongs to.
    setAccessibleRole(this, AccessibleRole::grouping);
    // Not auto-exclusive (see below), which Qt would report as a check box.
    setAccessibleRole(radio_, AccessibleRole::radioButton);
    radio_->setObjectName(QStringLiteral("keyModeRadio_%1").arg(mode));
    // The rows keep exactly one radio checked themselves; a mode the device
    // reported outside 0..3 must be able to leave every radio unchecked.
    radio_->setAutoExclusive(false);
    layout_->setContentsMargins(12, 8, 12, 8);
    layout_->setSpacing(12);
    layout_->addWidget(radio_);
    layout_->addStretch(1);
    followLanguage(radio_, [this, labelKey] {
        radio_->setText(translated(labelKey));
        radio_->setAccessibleName(translated(labelKey));
        setAccessibleName(translated(labelKey));
    });
    // clicked, not toggled: a refresh that checks the radio must not count
    // as a choice.
    connect(radio_, &QRadioButton::clicked, this, [this] { emit chosen(mode_); });
    setCurrent(false);
}

void KeyModeRow::addBox(QWidget* box) {
    // Boxes sit between the label and the trailing stretch.
    layout_->insertWidget(layout_->count() - 1, box);
}

void KeyModeRow::setCurrent(bool current) {
    if (property("current").toBool() == current && radio_->isChecked() == current)
        return;
    setProperty("current", current);
    radio_->setChecked(current);
    style()->unpolish(this);
    style()->polish(this);
    radio_->style()->unpolish(radio_);
    radio_->style()->polish(radio_);
}

void KeyModeRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit chosen(mode_);
    QFrame::mouseReleaseEvent(event);
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/key_mode/key_mode_row.h"

#include "controller/translate.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/blocks/language_follower.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace pttkeys {

namespace {
// About the radio's circle and the space after it.
constexpr int kBoxIndent = 24;
} // namespace

KeyModeRow::KeyModeRow(int mode, const char* labelKey, QWidget* parent)
    : QFrame(parent), mode_(mode), radio_(new QRadioButton(this)), boxes_(new QHBoxLayout) {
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
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(4);
    layout->addWidget(radio_, 0, Qt::AlignLeading | Qt::AlignVCenter);
    // The boxes start under the label, past the radio's circle.
    boxes_->setSpacing(12);
    boxes_->addSpacing(kBoxIndent);
    boxes_->addStretch(1);
    layout->addLayout(boxes_);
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
    // Boxes line up from the start, before the trailing stretch.
    boxes_->insertWidget(boxes_->count() - 1, box);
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

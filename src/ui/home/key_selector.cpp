// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/home/key_selector.h"

#include "controller/home_controller.h"
#include "controller/translate.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/accessibility/focus_group.h"
#include "ui/blocks/unsaved_mark.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>

namespace pttkeys {

// Keeps a row of checkable chips in step with the controller, one for each key it counts. A click
// leaves through the button group as the chip's index and goes to switchKey. The way back is by
// signal: `updated` runs refresh, which fits the number of chips and checks the current one, and
// `editsChanged` runs retranslate, which renews the labels and unsaved marks. A chip's place in
// chips_, its group id and its layout slot are the same number, and the methods rely on that.
KeySelector::KeySelector(HomeController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), row_(nullptr), group_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("keySelector"));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("keySelectorScroll"));
    // The chips take focus, not the area around them.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget "
                                         "{ background: transparent; }"));
    auto* content = new QWidget;
    row_ = new QHBoxLayout(content);
    row_->setContentsMargins(0, 4, 0, 4);
    row_->setSpacing(8);
    row_->addStretch(1);
    scroll->setWidget(content);
    scroll->setMinimumHeight(48);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    group_->setExclusive(true);
    // The list is built from chips_ at each call, so it follows chips added or deleted later.
    focus_ = new FocusGroup(this, [this] { return QList<QWidget*>(chips_.begin(), chips_.end()); });
    // idClicked comes from clicks and not from setChecked, so refresh can check a chip without
    // switching the key again.
    connect(group_, &QButtonGroup::idClicked, &controller_, &HomeController::switchKey);
    connect(&controller_, &HomeController::updated, this, &KeySelector::refresh);
    connect(&controller_, &HomeController::editsChanged, this, &KeySelector::retranslate);
    refresh();
}

void KeySelector::refresh() {
    // A negative key count is taken as zero. The chips are fitted first, as the loop below walks
    // the new count.
    setChipCount(std::max(0, controller_.keyCount()));
    const int current = controller_.currentButton();
    for (int index = 0; index < chipCount(); ++index)
        chips_[index]->setChecked(index == current);
    focus_->update();
}

void KeySelector::setChipCount(int count) {
    if (count == chipCount())
        return;
    // Chips go from the end, so the ids left still run from 0 without a gap: going from 4 to 2
    // deletes chip 3, then chip 2.
    while (chipCount() > count) {
        QPushButton* chip = chips_.back();
        chips_.pop_back();
        group_->removeButton(chip);
        delete chip;
    }
    while (chipCount() < count) {
        // With two chips in the row the stretch stands at slot 2: the new chip gets index 2 and
        // pushes the stretch to slot 3.
        const int index = chipCount();
        auto* chip = new QPushButton;
        // Exactly one key is edited at a time: a choice among the chips.
        setAccessibleRole(chip, AccessibleRole::radioButton);
        chip->setObjectName(QStringLiteral("keyChip_%1").arg(index));
        chip->setProperty("role", "chip");
        chip->setCheckable(true);
        chip->setCursor(Qt::PointingHandCursor);
        group_->addButton(chip, index);
        // Before the trailing stretch, so chips stay packed at the start.
        row_->insertWidget(index, chip);
        chips_.push_back(chip);
    }
    retranslate();
}

void KeySelector::retranslate() {
    for (int index = 0; index < chipCount(); ++index) {
        const QString label = controller_.buttonLabel(index);
        chips_[index]->setAccessibleName(label);
        showUnsavedMark(chips_[index], label, controller_.hasUnsavedEdits(index),
                        controller_.editsAppliedNotStored(index));
    }
}

void KeySelector::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/legacy/legacy_button_tabs.h"

#include "controller/features/legacy_assignment.h"
#include "controller/home_controller.h"
#include "controller/translate.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/accessibility/focus_group.h"
#include "ui/blocks/refresh_when_shown.h"
#include "ui/blocks/unsaved_mark.h"
#include "ui/home/connection_badge.h"
#include "ui/home/unsaved_guard.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPushButton>

namespace pttkeys {

LegacyButtonTabs::LegacyButtonTabs(HomeController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), group_(new QButtonGroup(this)),
      badge_(new ConnectionBadge(controller, this)) {
    setObjectName(QStringLiteral("legacyButtonTabs"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    // Not exclusive: the group only routes clicks; the marked tab follows
    // the controller's current button, which may be none (-1).
    group_->setExclusive(false);
    for (int index = 0; index < kTabCount; ++index) {
        auto* tab = new QPushButton(this);
        setAccessibleRole(tab, AccessibleRole::pageTab);
        tab->setObjectName(QStringLiteral("legacyTab_%1").arg(index));
        tab->setProperty("role", "legacyTab");
        tab->setCheckable(true);
        tab->setCursor(Qt::PointingHandCursor);
        tab->setMinimumWidth(88);
        group_->addButton(tab, index);
        layout->addWidget(tab);
        tabs_[static_cast<std::size_t>(index)] = tab;
    }
    layout->addStretch(1);
    layout->addWidget(badge_);
    focus_ = new FocusGroup(this, [this] { return QList<QWidget*>(tabs_.begin(), tabs_.end()); });
    connect(group_, &QButtonGroup::idClicked, this, &LegacyButtonTabs::choose);
    auto* refresher = new RefreshWhenShown(this, [this] { refresh(); });
    connect(&controller_, &HomeController::updated, refresher, &RefreshWhenShown::request);
    connect(&controller_, &HomeController::editsChanged, refresher, &RefreshWhenShown::request);
    refresh();
}

void LegacyButtonTabs::choose(int index) {
    // The tab reads that button's stored assignment over the screen: an
    // unsaved edit is the person's to drop. Until then the current tab
    // stays the marked one.
    refresh();
    if (!confirmDroppingEdits(window(), controller_, allButtons(controller_), false))
        return;
    controller_.legacyAssignment().selectLegacyButton(index);
}

void LegacyButtonTabs::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange)
        refresh();
    QWidget::changeEvent(event);
}

void LegacyButtonTabs::refresh() {
    const std::array<QString, kTabCount> names = {
        controller_.buttonName1(), controller_.buttonName2(), controller_.buttonName3(),
        controller_.buttonName4()};
    const int shown = controller_.showAllButtons() ? kTabCount : 1;
    const int current = controller_.currentButton();
    for (int index = 0; index < kTabCount; ++index) {
        QPushButton* tab = tabs_[static_cast<std::size_t>(index)];
        const QString& name = names[static_cast<std::size_t>(index)];
        // Left-to-right marks keep "Vol-" from showing as "-Vol" in a
        // right-to-left window.
        showUnsavedMark(tab, isRightToLeft() ? QChar(0x200E) + name + QChar(0x200E) : name,
                        controller_.hasUnsavedEdits(index));
        // "Key Vol+", not "Vol+": the media keyboard below has a key of
        // that name too (in Chinese both read 音量加).
        tab->setAccessibleName(translated("Key") + QLatin1Char(' ') + name);
        tab->setVisible(index < shown);
        const bool isCurrent = index == current;
        tab->setChecked(isCurrent);
        // The current tab stands raised above the others.
        if (isCurrent && !tab->graphicsEffect()) {
            auto* shadow = new QGraphicsDropShadowEffect(tab);
            shadow->setBlurRadius(12);
            shadow->setOffset(0, 3);
            shadow->setColor(QColor(30, 136, 229, 90));
            tab->setGraphicsEffect(shadow);
        } else if (!isCurrent && tab->graphicsEffect()) {
            tab->setGraphicsEffect(nullptr);
        }
    }
    focus_->update();
}

} // namespace pttkeys

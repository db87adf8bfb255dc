// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/legacy/work_mode_card.h"

#include "controller/choice_labels.h"
#include "controller/features/legacy_assignment.h"
#include "controller/home_controller.h"
#include "controller/translate.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/accessibility/focus_group.h"
#include "ui/blocks/language_follower.h"
#include "ui/blocks/refresh_when_shown.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace pttkeys {

// Shows the work mode of the legacy assignment as three radio buttons and writes the person's
// choice back to it. The index in the options array, the button id in the group and the mode
// number are the same value, which is what lets a toggle be passed on unchanged. Updates from the
// controller or the assignment go through the refresher to refresh, which marks the option with
// the group's signals blocked so that showing a mode does not set it.
WorkModeCard::WorkModeCard(HomeController& controller, QWidget* parent)
    : QFrame(parent), controller_(controller), title_(new QLabel(this)),
      group_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("workModeCard"));
    title_->setObjectName(QStringLiteral("workModeTitle"));
    title_->setProperty("role", "sectionTitle");
    setAccessibleRole(title_, AccessibleRole::heading);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(title_);
    for (std::size_t mode = 0; mode < options_.size(); ++mode) {
        auto* option = new QRadioButton(this);
        option->setObjectName(QStringLiteral("workMode_%1").arg(mode));
        option->setProperty("role", "workModeOption");
        option->setCursor(Qt::PointingHandCursor);
        group_->addButton(option, static_cast<int>(mode));
        layout->addWidget(option);
        options_[mode] = option;
    }
    focus_ =
        new FocusGroup(this, [this] { return QList<QWidget*>(options_.begin(), options_.end()); });
    // Toggled, not clicked: a screen reader's toggle action checks an option
    // without a click, and the mode it shows must be the one downloaded.
    connect(group_, &QButtonGroup::idToggled, this, [this](int mode, bool checked) {
        // Moving from mode 0 to 2 toggles both buttons; only the one that becomes checked carries
        // the new mode.
        if (checked)
            controller_.legacyAssignment().setWorkMode(mode);
    });
    auto* refresher = new RefreshWhenShown(this, [this] { refresh(); });
    connect(&controller_, &HomeController::updated, refresher, &RefreshWhenShown::request);
    connect(&controller_.legacyAssignment(), &Feature::changed, refresher,
            &RefreshWhenShown::request);
    followLanguage(this, [this] { retranslate(); });
    refresh();
}

void WorkModeCard::refresh() {
    const int mode = controller_.legacyAssignment().workMode();
    // A mode the device reported outside 0..2 marks no option. Showing the
    // mode is no choice of the person's.
    const QSignalBlocker quiet(group_);
    // An exclusive group does not let its checked button be unchecked, so a mode such as 5 would
    // leave the old option marked. Exclusivity is off only while the marks are set one by one.
    group_->setExclusive(false);
    for (std::size_t index = 0; index < options_.size(); ++index)
        options_[index]->setChecked(static_cast<int>(index) == mode);
    group_->setExclusive(true);
    focus_->update();
}

void WorkModeCard::retranslate() {
    title_->setText(translated("Work Mode"));
    for (std::size_t mode = 0; mode < options_.size(); ++mode) {
        // The label table is indexed by mode, so it needs an entry for each option, in the same
        // order.
        const QString label = translated(kLegacyWorkModeLabels[mode]);
        options_[mode]->setText(label);
        options_[mode]->setAccessibleName(label);
    }
}

} // namespace pttkeys

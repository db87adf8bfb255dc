// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/home/tab_row.h"

#include "controller/home_controller.h"
#include "controller/translate.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/accessibility/focus_group.h"
#include "ui/blocks/unsaved_mark.h"
#include "ui/home/tabs.h"
#include "ui/theme/my_styles.h"
#include "ui/widgets/icon_font.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

namespace pttkeys {

// Shows the tab table as a row of checkable buttons and keeps it in step with the controller. A
// click sends the tab's index to changeTab; `updated` then leads to refresh, which moves the
// highlight, while edits, a change of button or a new language lead to retranslate, which renews
// labels, marks and tooltips. The constructor fills tabs_ from the table before either method
// runs, since both use its pointers unchecked.
TabRow::TabRow(HomeController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), group_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("tabRow"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(0);
    for (const TabEntry& entry : tabTable()) {
        // The enum value serves as group id and as place in tabs_, so the values must run from 0
        // to kTabCount - 1, whatever the order of the table.
        const int index = static_cast<int>(entry.tab);
        auto* tab = new QPushButton(this);
        setAccessibleRole(tab, AccessibleRole::pageTab);
        tab->setObjectName(QString::fromLatin1(entry.objectName));
        tab->setProperty("role", "tab");
        tab->setCheckable(true);
        tab->setCursor(Qt::PointingHandCursor);
        tab->setIcon(Icons::icon(QString::fromLatin1(entry.icon), MyStyles::mutedText(),
                                 MyStyles::primary()));
        // Ignoring the width hint, together with the equal stretch below, gives the tabs equal
        // widths however long their labels are.
        tab->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        group_->addButton(tab, index);
        layout->addWidget(tab, 1);
        tabs_[static_cast<std::size_t>(index)] = tab;
    }
    group_->setExclusive(true);
    focus_ = new FocusGroup(this, [this] { return QList<QWidget*>(tabs_.begin(), tabs_.end()); });
    connect(group_, &QButtonGroup::idClicked, &controller_, &HomeController::changeTab);
    connect(&controller_, &HomeController::updated, this, &TabRow::refresh);
    // The unsaved marks are the shown button's edits: they change with an
    // edit and with the button, nothing else.
    connect(&controller_, &HomeController::editsChanged, this, &TabRow::retranslate);
    connect(&controller_, &HomeController::currentButtonChanged, this, &TabRow::retranslate);
    retranslate();
    refresh();
}

void TabRow::refresh() {
    // An index outside the row leaves the highlight where it was. Checking one tab unchecks the
    // last, as the group is exclusive, and sends no idClicked, so changeTab is not called again.
    const int selected = controller_.selectedTab();
    if (selected >= 0 && selected < kTabCount)
        tabs_[static_cast<std::size_t>(selected)]->setChecked(true);
    focus_->update();
}

void TabRow::retranslate() {
    for (const TabEntry& entry : tabTable()) {
        const QString label = translated(entry.labelKey);
        QPushButton* tab = tabs_[static_cast<std::size_t>(entry.tab)];
        tab->setAccessibleName(label);
        const int index = static_cast<int>(entry.tab);
        const bool unsaved = controller_.tabHasUnsavedEdits(index);
        const bool applied = controller_.tabEditsAppliedNotStored(index);
        showUnsavedMark(tab, label, unsaved, applied);
        // Ctrl+1 .. Ctrl+6 choose the tabs from anywhere in the window.
        const QString shortcut =
            QStringLiteral("%1 (Ctrl+%2)").arg(label).arg(static_cast<int>(entry.tab) + 1);
        // For the tab with value 0 and the label "Sound" this gives "Sound (Ctrl+1)", followed by
        // a dash and the note while it has unsaved edits.
        tab->setToolTip(unsaved ? shortcut + QStringLiteral(" — ") + unsavedNote(applied)
                                : shortcut);
    }
}

// Labels set in code do not follow a new language by themselves, so they are looked up again.
void TabRow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/home/home_shortcuts.h"

#include "controller/home_controller.h"
#include "controller/tab.h"
#include "ui/home/home_view.h"
#include "ui/home/tabbed_body.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>

namespace pttkeys {

namespace {
// The save button of each panel that has one; a panel without one (the
// presets, the device tab's three separate saves) saves with the header's
// "Save Config to Flash".
constexpr const char* kPanelSaveButtons[] = {"keyModeSaveButton", "macroSaveButton",
                                             "rgbSaveButton", "systemRgbWriteAllButton"};
} // namespace

HomeShortcuts::HomeShortcuts(HomeView& view, HomeController& controller)
    : QObject(&view), view_(view), controller_(controller) {
    auto bind = [this](const QKeySequence& keys, auto action) {
        auto* shortcut = new QShortcut(keys, &view_);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    bind(QKeySequence::Save, [this] { save(); });
    bind(QKeySequence(Qt::Key_F5), [this] { readAgain(); });
    bind(QKeySequence(Qt::CTRL | Qt::Key_Tab), [this] { stepTab(1); });
    // Shift+Tab arrives as Backtab.
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), [this] { stepTab(-1); });
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), [this] { stepTab(-1); });
    for (int index = 0; index < kTabCount; ++index)
        bind(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + index)),
             [this, index] { chooseTab(index); });
}

bool HomeShortcuts::clickButton(QWidget* within, const char* objectName) {
    auto* button =
        within ? within->findChild<QAbstractButton*>(QLatin1String(objectName)) : nullptr;
    if (!button || !button->isVisibleTo(&view_) || !button->isEnabled())
        return false;
    button->click();
    return true;
}

void HomeShortcuts::save() {
    if (!view_.showsTabbedLayout()) {
        clickButton(&view_, "saveDeviceButton");
        return;
    }
    QWidget* panel = view_.tabbedBody()->panel(controller_.selectedTab());
    for (const char* name : kPanelSaveButtons) {
        if (clickButton(panel, name))
            return;
    }
    clickButton(&view_, "saveFlashButton");
}

void HomeShortcuts::readAgain() {
    if (!view_.showsTabbedLayout()) {
        clickButton(&view_, "readSettingsButton");
        return;
    }
    // Choosing the shown tab again reads what it shows again.
    controller_.changeTab(controller_.selectedTab());
}

void HomeShortcuts::stepTab(int step) {
    if (view_.showsTabbedLayout())
        chooseTab((controller_.selectedTab() + step + kTabCount) % kTabCount);
}

void HomeShortcuts::chooseTab(int index) {
    if (!view_.showsTabbedLayout() || index < 0 || index >= kTabCount)
        return;
    controller_.changeTab(index);
    focusFirstControl(view_.tabbedBody()->panel(index));
}

void HomeShortcuts::focusFirstControl(QWidget* panel) {
    // The focus goes where the person now looks: the first control of the
    // shown panel in Tab order, not a control left behind on a hidden one.
    if (!panel)
        return;
    for (QWidget* widget = panel->nextInFocusChain(); widget && widget != panel;
         widget = widget->nextInFocusChain()) {
        if (panel->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) &&
            widget->isVisibleTo(panel) && widget->isEnabled()) {
            widget->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

} // namespace pttkeys

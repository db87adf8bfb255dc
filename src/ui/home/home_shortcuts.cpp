// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/home/home_shortcuts.h"

#include "controller/features/feature.h"
#include "controller/features/macro_config.h"
#include "controller/home_controller.h"
#include "controller/tab.h"
#include "controller/translate.h"
#include "ui/accessibility/focus_return.h"
#include "ui/dialogs/unsaved_changes_dialog.h"
#include "ui/home/home_view.h"
#include "ui/home/tabbed_body.h"
#include "ui/home/tabs.h"
#include "ui/toast/custom_snack_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

namespace pttkeys {

namespace {
// The save button of each panel that has one. Ctrl+S is the header's "Save
// all changes"; a panel whose own save is dimmed holds something that may
// not be saved now, and Ctrl+S then only says why.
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
    // Closing asks first when something is not saved.
    bind(QKeySequence::Quit, [this] { view_.close(); });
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
    if (controller_.noDevice()) {
        CustomSnackBar::showFailure(translated("Nothing saved: no device is connected."));
        return;
    }
    QWidget* panel = view_.tabbedBody()->panel(controller_.selectedTab());
    for (const char* name : kPanelSaveButtons) {
        auto* button = panel ? panel->findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
        if (button && button->isVisibleTo(&view_) && !button->isEnabled()) {
            sayWhyNothingIsSaved();
            return;
        }
    }
    clickButton(&view_, "saveFlashButton");
}

void HomeShortcuts::sayWhyNothingIsSaved() {
    const int button = controller_.currentButton();
    if (controller_.shownTab() == Tab::macroEditor && !controller_.macroConfig().canEdit(button))
        CustomSnackBar::showFailure(
            translated("Nothing saved: the macros of %1 are still being read.")
                .arg(controller_.buttonLabel(button)));
    else
        CustomSnackBar::showFailure(translated("Nothing saved: this panel cannot be saved now."));
}

void HomeShortcuts::readAgain() {
    if (!view_.showsTabbedLayout()) {
        clickButton(&view_, "readSettingsButton");
        return;
    }
    // Reading again shows what the device holds: edits of what the tab
    // shows would hide that, so the person chooses to drop them or to stay.
    const int tab = controller_.selectedTab();
    if (controller_.tabHasUnsavedEdits(tab)) {
        Feature* shown = controller_.featureOf(tab);
        QString what = translated(tabTable()[static_cast<std::size_t>(tab)].labelKey);
        if (shown->perButton())
            what +=
                QStringLiteral(" (%1 %2)").arg(translated("Key")).arg(controller_.currentButton());
        const FocusReturn focus;
        if (UnsavedChangesDialog::ask(&view_, droppedEditsText(what), false) !=
            UnsavedChangesDialog::Answer::discard) {
            focus.restore();
            return;
        }
        shown->discardEdits(controller_.currentButton());
    }
    // Choosing the shown tab again reads what it shows again.
    controller_.changeTab(tab);
}

void HomeShortcuts::stepTab(int step) {
    if (view_.showsTabbedLayout())
        chooseTab((controller_.selectedTab() + step + kTabCount) % kTabCount);
}

void HomeShortcuts::chooseTab(int index) {
    if (!view_.showsTabbedLayout() || index < 0 || index >= kTabCount)
        return;
    controller_.changeTab(index);
    QWidget* panel = view_.tabbedBody()->panel(index);
    if (focusFirstControl(panel))
        return;
    // The panel's controls may be disabled while what they edit is read (the
    // macro lists): the focus follows as soon as one can take it, unless the
    // person moved it or chose another tab meanwhile.
    QPointer<QWidget> holder = QApplication::focusWidget();
    QPointer<QWidget> target = panel;
    auto* retry = new QTimer(this);
    retry->setInterval(20);
    auto attempt = [this, retry, holder, target, index, tries = 0]() mutable {
        const bool done = !target || controller_.selectedTab() != index ||
                          QApplication::focusWidget() != holder || focusFirstControl(target) ||
                          ++tries > 250;
        if (done) {
            retry->stop();
            retry->deleteLater();
        }
    };
    connect(retry, &QTimer::timeout, this, attempt);
    // The end of the read is the moment; the timer only backs it up.
    connect(&controller_.macroConfig(), &MacroConfig::readingChanged, retry, attempt);
    retry->start();
}

bool HomeShortcuts::focusFirstControl(QWidget* panel) {
    // The focus goes where the person now looks: the first control of the
    // shown panel in Tab order, not a control left behind on a hidden one.
    if (!panel)
        return false;
    for (QWidget* widget = panel->nextInFocusChain(); widget && widget != panel;
         widget = widget->nextInFocusChain()) {
        if (panel->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) &&
            widget->isVisibleTo(panel) && widget->isEnabled()) {
            widget->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return false;
}

} // namespace pttkeys

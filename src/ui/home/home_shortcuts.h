// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace pttkeys {

class HomeController;
class HomeView;

// The window's keyboard shortcuts: Ctrl+S saves every edit (the header's
// "Save all changes"), or only says why not while the visible panel holds
// something that may not be saved yet; F5 reads the settings again, Ctrl+Tab / Ctrl+Shift+Tab and
// Ctrl+1 .. Ctrl+6 choose the tabs of the multi-button layout and put the
// focus on the chosen panel's first control. Each acts
// the way a click on the matching control does, so a dimmed control's
// shortcut does nothing either.
class HomeShortcuts : public QObject {
    Q_OBJECT
public:
    HomeShortcuts(HomeView& view, HomeController& controller);

    void save();
    void readAgain();
    void stepTab(int step);
    void chooseTab(int index);

private:
    // Clicks the shown and enabled button of that name, if there is one.
    bool clickButton(QWidget* within, const char* objectName);
    // Ctrl+S over a panel whose save is dimmed.
    void sayWhyNothingIsSaved();
    // True when a control of `panel` took the focus.
    bool focusFirstControl(QWidget* panel);

    HomeView& view_;
    HomeController& controller_;
};

} // namespace pttkeys

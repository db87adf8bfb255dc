// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace pttkeys {

class HomeController;
class MacroConfig;
class MacroEditorView;
class ScreenCapture;

// The "Macro Editor" tab: the editor view over the macro feature. It shows
// the current button's work mode and step lists, hands every edit, addition
// and removal to the feature, and refreshes in place when the feature, the
// work mode or the device presence changes. Its save writes both macros and
// stores them in flash, with a toast that says how that went.
class MacroEditorPanel : public QWidget {
    Q_OBJECT
public:
    MacroEditorPanel(HomeController& controller, ScreenCapture& capture, QWidget* parent = nullptr);

    MacroEditorView* view() const { return view_; }

private:
    void refreshSteps();
    void refreshMode();
    void refreshDevice();
    void save();

    HomeController& controller_;
    MacroConfig& macros_;
    MacroEditorView* view_;
};

} // namespace pttkeys

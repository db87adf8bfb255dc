// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QWidget>

namespace pttkeys {

class HomeController;
class QuickSettingsView;

// The "Quick Settings" tab: the presets view wired to the controller. It
// keeps "Apply" disabled while no device is present and ends the view's busy
// state when an apply has finished, however it went.
class QuickSettingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit QuickSettingsPanel(HomeController& controller, QWidget* parent = nullptr);

    QuickSettingsView* view() const { return view_; }

private:
    void refresh();
    QCoro::Task<void> apply(int index);

    HomeController& controller_;
    QuickSettingsView* view_;
};

} // namespace pttkeys

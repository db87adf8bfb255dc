// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

class QStackedWidget;

namespace pttkeys {

class HomeController;
class KeySelector;
class ScreenCapture;
class TabRow;

// The multi-button layout: the key selector with the connection badge, the
// six tabs, and the panel area in which all six panels exist at once and
// only the selected one is visible (the others keep their state).
class TabbedBody : public QWidget {
    Q_OBJECT
public:
    TabbedBody(HomeController& controller, ScreenCapture& capture, QWidget* parent = nullptr);

    void refresh();
    QWidget* panel(int index) const;

private:
    HomeController& controller_;
    QStackedWidget* panels_;
};

} // namespace pttkeys

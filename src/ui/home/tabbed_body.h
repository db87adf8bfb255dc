// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

class QScrollArea;
class QStackedWidget;

namespace pttkeys {

class HomeController;
class KeySelector;
class ScreenCapture;
class TabRow;

// The multi-button layout: the key selector with the connection badge, the
// six tabs, and the panel area. A tab's panel is built the first time its
// tab is shown and then lives on, hidden, while other tabs are shown (it
// keeps its state). Building all six at start-up would cost the first frame
// hundreds of widgets a person may never look at.
class TabbedBody : public QWidget {
    Q_OBJECT
public:
    TabbedBody(HomeController& controller, ScreenCapture& capture, QWidget* parent = nullptr);

    void refresh();
    // The page holding tab `index`'s panel; null until the tab has been
    // shown.
    QWidget* panel(int index) const;

protected:
    // The selected tab's panel is built when the layout is first shown, not
    // when it is made: a window that opens on another layout builds none.
    void showEvent(QShowEvent* event) override;

private:
    void showSelectedPanel();
    QWidget* buildPanel(int index);

    HomeController& controller_;
    ScreenCapture& capture_;
    QStackedWidget* panels_;
    std::array<QScrollArea*, 6> pages_{};
    std::array<QWidget*, 6> built_{};
};

} // namespace pttkeys

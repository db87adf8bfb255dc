// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/tab.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QPushButton;

namespace pttkeys {
class FocusGroup;
}

namespace pttkeys {

class HomeController;

// The six tabs of the multi-button layout, of equal width; the one at
// `selectedTab` is highlighted. Tapping a tab, even the selected one, hands
// its index to the controller, which reads that tab's settings again.
class TabRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTabCount = pttkeys::kTabCount;

    explicit TabRow(HomeController& controller, QWidget* parent = nullptr);

    void refresh();
    QPushButton* tab(int index) const { return tabs_.at(static_cast<std::size_t>(index)); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    HomeController& controller_;
    QButtonGroup* group_;
    FocusGroup* focus_ = nullptr;
    std::array<QPushButton*, kTabCount> tabs_{};
};

} // namespace pttkeys

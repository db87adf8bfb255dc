// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

class QButtonGroup;
class QPushButton;

namespace pttkeys {

class ConnectionBadge;
class FocusGroup;
class HomeController;

// The row on top of the legacy screen: one tab per device button (four, or
// only the first when the device has one), then the connection badge at
// the far end. Tapping a tab, the current one too, edits that button and
// reads its stored assignment, once the person agreed to drop an unsaved
// edit. The tab holding one is marked.
class LegacyButtonTabs : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTabCount = 4;

    explicit LegacyButtonTabs(HomeController& controller, QWidget* parent = nullptr);

    void refresh();
    QPushButton* tab(int index) const { return tabs_[static_cast<std::size_t>(index)]; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void choose(int index);

    HomeController& controller_;
    QButtonGroup* group_;
    FocusGroup* focus_ = nullptr;
    std::array<QPushButton*, kTabCount> tabs_{};
    ConnectionBadge* badge_;
};

} // namespace pttkeys

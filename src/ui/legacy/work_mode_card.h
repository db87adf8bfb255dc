// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <array>

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace pttkeys {

class FocusGroup;
class HomeController;

// The "Work Mode" card of the legacy screen: "Turbo" (0), "Click" (1) and
// "Press and Release" (2). The option of the controller's work mode is
// marked; choosing one only changes the edit, the next download sends it.
class WorkModeCard : public QFrame {
    Q_OBJECT
public:
    explicit WorkModeCard(HomeController& controller, QWidget* parent = nullptr);

    void refresh();
    QRadioButton* option(int mode) const { return options_[static_cast<std::size_t>(mode)]; }

private:
    void retranslate();

    HomeController& controller_;
    QLabel* title_;
    QButtonGroup* group_;
    FocusGroup* focus_ = nullptr;
    std::array<QRadioButton*, 3> options_{};
};

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>
#include <vector>

class QPushButton;

namespace pttkeys {

class FocusGroup;
class HomeController;
class KeyModeConfig;
class KeyModeRow;
class LoopValueBox;

// The "Key Config" tab: the work mode of the current button with its loop
// interval and count, and a save button that writes them and stores them in
// flash. Choosing a mode writes it to the device at once.
class KeyModeConfigPanel : public QWidget {
    Q_OBJECT
public:
    explicit KeyModeConfigPanel(HomeController& controller, QWidget* parent = nullptr);

    void refresh();

private:
    void chooseMode(int mode);
    void save();

    HomeController& controller_;
    KeyModeConfig& config_;
    std::array<KeyModeRow*, 4> rows_{};
    QPushButton* saveButton_ = nullptr;
    FocusGroup* modeFocus_ = nullptr;
    std::vector<LoopValueBox*> intervalBoxes_;
    LoopValueBox* countBox_ = nullptr;
};

} // namespace pttkeys

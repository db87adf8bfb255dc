// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QWidget>

namespace pttkeys {

class HomeController;
class SystemRgb;
class SystemRgbView;

// The "System RGB" tab: the status light's four colours as the feature
// holds them. A row's upload button sends that colour alone, with or
// without a device, and says what it sent; "Write All" sends the four and
// stores them in flash.
class SystemRgbPanel : public QWidget {
    Q_OBJECT
public:
    explicit SystemRgbPanel(HomeController& controller, QWidget* parent = nullptr);

    void refresh();

private:
    QCoro::Task<void> upload(int light);
    void writeAll();

    HomeController& controller_;
    SystemRgb& status_;
    SystemRgbView* view_;
};

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QLabel;

namespace pttkeys {

class HomeController;

// A small pill with a dot and a text: green "Device status: Connected", red
// "Device status: Not connected", or red "Device status: Not responding"
// while a connected device misses its replies. Follows the controller on
// its own.
class ConnectionBadge : public QFrame {
    Q_OBJECT
public:
    explicit ConnectionBadge(HomeController& controller, QWidget* parent = nullptr);

    void refresh();
    // Says "Connected (demo)" while connected: the device is the emulator.
    void setDemo(bool demo);

protected:
    void changeEvent(QEvent* event) override;
    // While the device is refused, a click or Enter/Space opens "Why can't
    // I connect?".
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openHelp();

    HomeController& controller_;
    QLabel* dot_;
    QLabel* text_;
    bool demo_ = false;
    int announcedState_ = -1; // -1 before the first refresh, else connected
};

} // namespace pttkeys

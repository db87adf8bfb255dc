// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

namespace pttkeys {

class HomeController;

// The window's answer to a device another program holds: it looks again
// every second and connects as soon as the other program has let go, so
// nobody has to press Rescan. (The command line says who has the device and
// ends instead.)
class BusyDeviceRetry : public QObject {
    Q_OBJECT
public:
    explicit BusyDeviceRetry(HomeController& home);

private:
    void check();

    HomeController& home_;
    QTimer timer_;
};

} // namespace pttkeys

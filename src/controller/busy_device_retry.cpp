// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/busy_device_retry.h"

#include "controller/device_link.h"
#include "controller/device_lock.h"
#include "controller/home_controller.h"

namespace pttkeys {

BusyDeviceRetry::BusyDeviceRetry(HomeController& home) : QObject(&home), home_(home) {
    timer_.setInterval(std::chrono::seconds(1));
    connect(&timer_, &QTimer::timeout, this, &BusyDeviceRetry::check);
    // The timer runs only while busyWith() names a holder, so check() is not called when nothing
    // is being waited for.
    connect(&home_.deviceLink(), &DeviceLink::busyChanged, this, [this] {
        if (home_.deviceLink().busyWith().isEmpty())
            timer_.stop();
        else
            timer_.start();
    });
}

void BusyDeviceRetry::check() {
    // The handle may have been cleared since the last tick, which leaves no path to test.
    const HidDevice* device = home_.deviceLink().hidDevice();
    if (!device) {
        timer_.stop();
        return;
    }
    if (DeviceLock::isHeldElsewhere(QString::fromStdString(device->info().path)))
        return;
    // Stopped before loading, so later ticks cannot start a second load; another busyChanged()
    // that names a holder restarts it.
    timer_.stop();
    startDetached(home_.loadConnectedDevices());
}

} // namespace pttkeys

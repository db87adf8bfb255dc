// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QObject>

namespace pttkeys {

class DeviceLink;
class HomeController;

// One subsystem's state and device operations, next to the screen state of
// HomeController. A feature tells its own panel about changes through
// `changed`, so a read refreshes that panel and nothing else.
class Feature : public QObject {
    Q_OBJECT
public:
    explicit Feature(HomeController& home);

    // What its tab shows of the current button, read again after the button
    // or the tab changed. Queues its reads one after another.
    virtual QCoro::Task<void> readForButton();
    // What its tab shows of the whole device, queued (not awaited) when its
    // tab is chosen.
    virtual void readWhenShown() {}

    // The way to the device, for a screen that tells how an operation went.
    const DeviceLink& deviceLink() const { return link_; }

signals:
    void changed();

protected:
    HomeController& home_;
    DeviceLink& link_;
};

} // namespace pttkeys

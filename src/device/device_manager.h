// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/device_event.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

namespace pttkeys {

// Receives the platform's hot-plug calls ("device_added" / "device_removed"
// with an integer) on the UI thread and tells its listeners, dropping a call
// that repeats the last accepted event exactly.
class DeviceManager : public QObject {
    Q_OBJECT
public:
    static DeviceManager& instance();

    std::optional<DeviceEvent> lastEvent() const { return lastEvent_; }

    // The channel's entry point; every call is answered with 0.
    int handleCall(const QString& method, const QVariant& argument);

    // Forgets the last event (tests start from a clean notifier).
    void reset() { lastEvent_.reset(); }

signals:
    void eventAccepted(pttkeys::DeviceEvent event);

private:
    DeviceManager() = default;
    std::optional<DeviceEvent> lastEvent_;
};

} // namespace pttkeys

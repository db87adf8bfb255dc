// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/device_event.h"

#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>

namespace pttkeys {

// One change of the HID devices that the operating system reported.
struct HotplugChange {
    EventType kind;
    // Tells unrelated events apart (the system's sequence number).
    int value;
    // The USB vendor id, when the system says which device it was.
    std::optional<std::uint16_t> vendorId;
};

// Watches the operating system for HID devices coming and going. The
// application object decides which changes reach the hot-plug notifier.
class HotplugMonitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~HotplugMonitor() override = default;

    // Whether changes are being watched; false on a platform without a
    // monitor, or when the system refused one.
    virtual bool isRunning() const { return false; }

    // The monitor for this platform.
    static std::unique_ptr<HotplugMonitor> create(QObject* parent = nullptr);

signals:
    void deviceChanged(pttkeys::HotplugChange change);
};

} // namespace pttkeys

#pragma once

#include <QObject>
#include <memory>

namespace pttkeys {

// Watches the operating system for HID devices coming and going and passes
// each change to DeviceManager as "device_added" / "device_removed".
class HotplugMonitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~HotplugMonitor() override = default;

    // The monitor for this platform; on platforms without one it watches
    // nothing.
    static std::unique_ptr<HotplugMonitor> create(QObject* parent = nullptr);
};

} // namespace pttkeys

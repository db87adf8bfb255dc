// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/system_hotplug_monitors.h"

#ifdef PTTKEYS_HAVE_UDEV
#include <QSocketNotifier>
#include <QString>
#include <libudev.h>

namespace pttkeys {

namespace {

// The vendor id out of the HID parent's "HID_ID" ("0003:00007273:00008378":
// bus, vendor, product in hexadecimal); nothing when it is not there, as on
// some removals.
std::optional<std::uint16_t> vendorOf(udev_device* hidraw) {
    udev_device* hid = udev_device_get_parent_with_subsystem_devtype(hidraw, "hid", nullptr);
    const char* id = hid ? udev_device_get_property_value(hid, "HID_ID") : nullptr;
    if (!id)
        return std::nullopt;
    const QStringList parts = QString::fromLatin1(id).split(QLatin1Char(':'));
    bool ok = false;
    const uint vendor = parts.size() == 3 ? parts[1].toUInt(&ok, 16) : 0;
    if (!ok || vendor > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(vendor);
}

// Follows the hidraw subsystem through a udev monitor socket served by the
// event loop, so changes arrive on the UI thread without polling.
class UdevHotplugMonitor : public HotplugMonitor {
public:
    explicit UdevHotplugMonitor(QObject* parent) : HotplugMonitor(parent) {
        udev_ = udev_new();
        if (!udev_)
            return;
        monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
        if (!monitor_)
            return;
        udev_monitor_filter_add_match_subsystem_devtype(monitor_, "hidraw", nullptr);
        if (udev_monitor_enable_receiving(monitor_) < 0)
            return;
        notifier_ = new QSocketNotifier(udev_monitor_get_fd(monitor_), QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { drain(); });
    }

    ~UdevHotplugMonitor() override {
        delete notifier_;
        if (monitor_)
            udev_monitor_unref(monitor_);
        if (udev_)
            udev_unref(udev_);
    }

    bool isRunning() const override { return notifier_ != nullptr; }

private:
    void drain() {
        while (udev_device* device = udev_monitor_receive_device(monitor_)) {
            const QString action = QString::fromLatin1(udev_device_get_action(device));
            // The kernel's sequence number differs between unrelated events,
            // which is what the notifier's repeat filter needs.
            const int value = static_cast<int>(udev_device_get_seqnum(device));
            const std::optional<std::uint16_t> vendor = vendorOf(device);
            udev_device_unref(device);
            if (action == QLatin1String("add"))
                emit deviceChanged({EventType::add, value, vendor});
            else if (action == QLatin1String("remove"))
                emit deviceChanged({EventType::remove, value, vendor});
        }
    }

    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace

std::unique_ptr<HotplugMonitor> createUdevHotplugMonitor(QObject* parent) {
    return std::make_unique<UdevHotplugMonitor>(parent);
}

} // namespace pttkeys
#endif

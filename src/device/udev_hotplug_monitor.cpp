#include "device/device_manager.h"
#include "device/hotplug_monitor.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#ifdef PTTKEYS_HAVE_UDEV
#include <libudev.h>
#endif

namespace pttkeys {

namespace {

#ifdef PTTKEYS_HAVE_UDEV
// Follows the hidraw subsystem through a udev monitor socket served by the
// event loop, so events arrive on the UI thread without polling.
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

private:
    void drain() {
        while (udev_device* device = udev_monitor_receive_device(monitor_)) {
            const QString action = QString::fromLatin1(udev_device_get_action(device));
            // The kernel's sequence number differs between unrelated events,
            // which is what the notifier's repeat filter needs.
            const int value = static_cast<int>(udev_device_get_seqnum(device));
            udev_device_unref(device);
            if (action == QLatin1String("add"))
                DeviceManager::instance().handleCall(QStringLiteral("device_added"), value);
            else if (action == QLatin1String("remove"))
                DeviceManager::instance().handleCall(QStringLiteral("device_removed"), value);
        }
    }

    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
};
#endif

} // namespace

std::unique_ptr<HotplugMonitor> HotplugMonitor::create(QObject* parent) {
#ifdef PTTKEYS_HAVE_UDEV
    return std::make_unique<UdevHotplugMonitor>(parent);
#else
    // Windows: a device-notification window will feed DeviceManager here.
    return std::make_unique<HotplugMonitor>(parent);
#endif
}

} // namespace pttkeys

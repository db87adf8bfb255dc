// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hotplug_monitor.h"

#include "device/system_hotplug_monitors.h"

namespace pttkeys {

std::unique_ptr<HotplugMonitor> HotplugMonitor::create(QObject* parent) {
#if defined(PTTKEYS_HAVE_UDEV)
    return createUdevHotplugMonitor(parent);
#elif defined(Q_OS_WIN)
    return createWin32HotplugMonitor(parent);
#else
    // Nothing to watch with: a device plugged in later is found by a rescan.
    return std::make_unique<HotplugMonitor>(parent);
#endif
}

} // namespace pttkeys

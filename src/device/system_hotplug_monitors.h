// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/hotplug_monitor.h"

namespace pttkeys {

// Each system's monitor, built only where that system is;
// HotplugMonitor::create picks the one of this build.
std::unique_ptr<HotplugMonitor> createUdevHotplugMonitor(QObject* parent);
std::unique_ptr<HotplugMonitor> createWin32HotplugMonitor(QObject* parent);

} // namespace pttkeys

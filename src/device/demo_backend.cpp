// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/demo_backend.h"

#include "emulator/legacy_device.h"
#include "emulator/multi_button_device.h"

namespace pttkeys {

std::unique_ptr<EmulatedHidBackend> makeDemoBackend(const QString& kind) {
    auto backend = std::make_unique<EmulatedHidBackend>();
    // A little latency makes the demo behave like a device on a real bus.
    backend->setLatency(std::chrono::milliseconds(15));
    emulator::EmulatedDevice device;
    if (kind == QLatin1String("legacy"))
        device.firmware = std::make_shared<emulator::LegacyDevice>();
    else
        device.firmware = std::make_shared<emulator::MultiButtonDevice>();
    backend->attach(std::move(device));
    return backend;
}

} // namespace pttkeys

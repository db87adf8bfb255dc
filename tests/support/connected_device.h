// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/features/feature_host.h"
#include "emulator/multi_button_device.h"
#include "protocol/bytes.h"
#include "support/emulated_controller.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace pttkeys::test {

// A controller scanned onto one emulated multi-button device: the frames of
// the scan are cleared, and the toasts shown from then on are collected.
struct ConnectedDevice {
    EmulatedController rig;
    std::shared_ptr<emulator::MultiButtonDevice> firmware;
    std::vector<std::pair<QString, ToastKind>> toasts;

    explicit ConnectedDevice(emulator::MultiButtonConfig config = {});
    // A device of the test's own making (one that alters what it stores).
    explicit ConnectedDevice(std::shared_ptr<emulator::MultiButtonDevice> device);

    // The frames the device received with this direction and command byte.
    std::vector<protocol::Bytes> frames(std::uint8_t direction, std::uint8_t command) const;

private:
    void connect();
};

} // namespace pttkeys::test

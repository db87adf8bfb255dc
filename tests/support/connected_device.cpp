// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/connected_device.h"

#include "controller/home_controller.h"
#include "emulator/emulated_device.h"

namespace pttkeys::test {

// Sets up a controller with one emulated multi-button device, already scanned, for tests that look
// at frames and toasts. Both constructors attach a firmware and then call connect, and frames
// later filters what that firmware received. The rig member is declared before firmware, so it is
// ready when the initializer here uses it.
ConnectedDevice::ConnectedDevice(emulator::MultiButtonConfig config)
    : firmware(rig.attachMultiButton(config)) {
    connect();
}

ConnectedDevice::ConnectedDevice(std::shared_ptr<emulator::MultiButtonDevice> device)
    : firmware(std::move(device)) {
    emulator::EmulatedDevice attached;
    attached.firmware = firmware;
    rig.backend().attach(std::move(attached));
    connect();
}

void ConnectedDevice::connect() {
    // The order matters: the scan's own frames are cleared after it ends, and toasts are collected
    // only from then on.
    rig.scan();
    firmware->clearReceived();
    QObject::connect(
        &rig.controller(), &HomeController::toastRequested,
        [this](const QString& text, ToastKind kind) { toasts.emplace_back(text, kind); });
}

std::vector<protocol::Bytes> ConnectedDevice::frames(std::uint8_t direction,
                                                     std::uint8_t command) const {
    std::vector<protocol::Bytes> out;
    // Bytes 2 and 3 follow the 72 73 header: 72 73 AA 13 matches direction AA and command 13.
    // Arrival order is kept.
    for (const auto& frame : firmware->receivedFrames())
        if (frame[2] == direction && frame[3] == command)
            out.emplace_back(frame.begin(), frame.end());
    return out;
}

} // namespace pttkeys::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/emulated_controller.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace pttkeys::test {

Timing EmulatedController::fastTiming() {
    Timing timing;
    timing.settleAfterOpen = std::chrono::milliseconds(1);
    timing.hotplugDelay = std::chrono::milliseconds(50);
    timing.flashPause = std::chrono::milliseconds(1);
    // A silent device's macro read skips each slot after this.
    timing.macroSlotReply = std::chrono::milliseconds(100);
    // The emulator answers at once: a silent device needs no five seconds
    // to be found silent. Long enough for a reply a test delays on purpose.
    timing.replyWaitLimit = std::chrono::milliseconds(500);
    return timing;
}

EmulatedController::EmulatedController(const Timing& timing)
    : backend_(std::make_unique<EmulatedHidBackend>()),
      controller_(std::make_unique<HomeController>(*backend_, timing)) {}

EmulatedController::~EmulatedController() {
    // Suspended operations must finish before the controller goes away. A
    // test that left a device silent has already said what it expected; the
    // wait only bounds how long its operations may take to give up.
    static_cast<void>(waitIdle());
    controller_.reset();
}

std::shared_ptr<emulator::MultiButtonDevice>
EmulatedController::attachMultiButton(emulator::MultiButtonConfig config,
                                      std::vector<std::uint16_t> usagePages,
                                      std::uint16_t productId) {
    auto firmware = std::make_shared<emulator::MultiButtonDevice>(config);
    emulator::EmulatedDevice device;
    device.productId = productId;
    device.usagePages = std::move(usagePages);
    device.firmware = firmware;
    backend_->attach(std::move(device));
    return firmware;
}

std::shared_ptr<emulator::LegacyDevice> EmulatedController::attachLegacy() {
    auto firmware = std::make_shared<emulator::LegacyDevice>();
    emulator::EmulatedDevice device;
    device.firmware = firmware;
    backend_->attach(std::move(device));
    return firmware;
}

void EmulatedController::scan() {
    run(controller_->loadConnectedDevices());
    // The reads a scan starts (key mode, macro slots) end before a test goes on.
    EXPECT_TRUE(waitIdle()) << "operations still running 15 s after the scan";
}

bool EmulatedController::waitIdle(std::chrono::milliseconds limit) {
    QElapsedTimer timer;
    timer.start();
    // Two idle checks in a row: a finished operation may start a follow-up
    // from its last event.
    int idleRounds = 0;
    while (timer.elapsed() < limit.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        idleRounds = controller_->isIdle() ? idleRounds + 1 : 0;
        if (idleRounds >= 3)
            return true;
        QTest::qWait(2);
    }
    return false;
}

std::vector<std::pair<std::uint8_t, std::uint8_t>>
EmulatedController::commands(const emulator::DeviceFirmware& firmware) {
    std::vector<std::pair<std::uint8_t, std::uint8_t>> out;
    for (const auto& frame : firmware.receivedFrames())
        out.emplace_back(frame[2], frame[3]);
    return out;
}

} // namespace pttkeys::test

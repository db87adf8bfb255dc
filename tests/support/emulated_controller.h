// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/device_link.h"
#include "controller/features/device_settings.h"
#include "controller/features/key_lighting.h"
#include "controller/features/key_mode_config.h"
#include "controller/features/language_switch.h"
#include "controller/features/legacy_assignment.h"
#include "controller/features/macro_config.h"
#include "controller/features/system_rgb.h"
#include "controller/home_controller.h"
#include "device/emulated_hid_backend.h"
#include "emulator/legacy_device.h"
#include "emulator/multi_button_device.h"
#include "support/await_task.h"

#include <QCoroTask>
#include <chrono>
#include <memory>

namespace pttkeys::test {

// A controller wired to an emulated backend, with helpers to run its
// coroutines to completion and to read what reached the device.
class EmulatedController {
public:
    // Waits shortened so that only a test about time waits for real.
    static Timing fastTiming();

    explicit EmulatedController(const Timing& timing = fastTiming());
    ~EmulatedController();

    // Attaches a multi-button device; returns its firmware.
    std::shared_ptr<emulator::MultiButtonDevice>
    attachMultiButton(emulator::MultiButtonConfig config = {},
                      std::vector<std::uint16_t> usagePages = {0x0001, 0x000C, 0xFF00},
                      std::uint16_t productId = 0x8378);
    std::shared_ptr<emulator::LegacyDevice> attachLegacy();

    // Runs a full scan and waits until the controller is idle again.
    void scan();
    // Waits (running the event loop) until no operation or scan is left.
    [[nodiscard]] bool waitIdle(std::chrono::milliseconds limit = std::chrono::seconds(15));

    template <typename T> T run(QCoro::Task<T>&& task) { return awaitTask(std::move(task)); }

    // Command codes and directions of the frames a firmware received, in order.
    static std::vector<std::pair<std::uint8_t, std::uint8_t>>
    commands(const emulator::DeviceFirmware& firmware);

    EmulatedHidBackend& backend() { return *backend_; }
    HomeController& controller() { return *controller_; }
    HomeController* operator->() { return controller_.get(); }

private:
    std::unique_ptr<EmulatedHidBackend> backend_;
    std::unique_ptr<HomeController> controller_;
};

} // namespace pttkeys::test

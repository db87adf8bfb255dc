// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/features/feature.h"
#include "controller/observable.h"
#include "protocol/system_rgb_config.h"

#include <cstdint>

namespace pttkeys {

using protocol::SystemRgbConfig;

// The colours of the device's status light (Bluetooth, USB, charging, fully
// charged). The device cannot report them, so they start from the defaults
// and hold what the person chose since the tool started.
class SystemRgb : public Feature {
    Q_OBJECT
public:
    explicit SystemRgb(HomeController& home);

    Observable<SystemRgbConfig> systemRgb{SystemRgbConfig{}};

    // One of the record's colours (red << 16 | green << 8 | blue).
    using Field = std::uint32_t SystemRgbConfig::*;
    void setColor(Field field, std::uint32_t rgb);

    // Each sends the colour it holds when called; queued even with no device
    // attached, like any other operation. True when the frame went out.
    QCoro::Task<bool> writeBtRgb();
    QCoro::Task<bool> writeUsbRgb();
    QCoro::Task<bool> writeChargingRgb();
    QCoro::Task<bool> writeFullChargeRgb();
    // The four in that order, each awaited; stops at the first that fails.
    QCoro::Task<bool> writeAllSystemRgb();
    // "Write All": the four writes, then store to flash; true only when
    // every frame went out.
    QCoro::Task<bool> saveSystemRgb();

private:
    QCoro::Task<bool> _wSys(std::uint8_t command, std::uint32_t rgb);
};

} // namespace pttkeys

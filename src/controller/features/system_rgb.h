// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/features/feature.h"
#include "controller/model/layered.h"
#include "controller/observable.h"
#include "protocol/system_rgb_config.h"

#include <cstdint>
#include <optional>

namespace pttkeys {

using protocol::SystemRgbConfig;

// The colours of the device's status light (Bluetooth, USB, charging, fully
// charged). The device cannot report them: what the tool last wrote to this
// device stands for them (kept per device), else the defaults, shown as not
// known.
class SystemRgb : public Feature {
    Q_OBJECT
public:
    SystemRgb(FeatureHost& host, QObject* parent);

    // As the screen shows them: the edit, else the last written, else the
    // defaults.
    const SystemRgbConfig& systemRgb() const { return systemRgb_(); }
    // The colours this tool wrote to the device, if it ever did.
    std::optional<SystemRgbConfig> writtenColors() const { return config_.device; }

    // One of the record's colours (red << 16 | green << 8 | blue).
    using Field = std::uint32_t SystemRgbConfig::*;
    void setColor(Field field, std::uint32_t rgb);

    // Each sends the colour it holds when called; queued even with no device
    // attached, like any other operation. True when the frame went out.
    QCoro::Task<bool> writeBtRgb();
    QCoro::Task<bool> writeUsbRgb();
    QCoro::Task<bool> writeChargingRgb();
    QCoro::Task<bool> writeFullChargeRgb();
    // The four frames with the given colours, in that order, each awaited;
    // stops at the first that fails.
    QCoro::Task<bool> writeAllSystemRgb(SystemRgbConfig colors);
    // "Write All": the four writes, then store to flash; true only when
    // every frame went out.
    QCoro::Task<bool> saveSystemRgb();

    bool perButton() const override { return false; }
    bool hasEdits(int /*button*/ = 0) const override { return config_.edited(); }
    void discardEdits(int button = 0) override;
    QCoro::Task<std::optional<WrittenEdits>> writeEdits(int button = 0) override;
    // Another device: nothing of it is known yet. Edits stay until saved
    // or dropped.
    void forgetDevice();

private:
    void touched(bool editsToo);
    void takeWrittenValues();
    // The four colours' frames of a save.
    QCoro::Task<std::optional<WrittenEdits>> writeColors(SystemRgbConfig colors);

    Observable<SystemRgbConfig> systemRgb_{SystemRgbConfig{}};
    // Whether the shown colours are edits, or ones this tool wrote: the
    // screen says where they come from.
    Observable<bool> edited_{false};
    Observable<bool> written_{false};
    Layered<SystemRgbConfig> config_;
    QCoro::Task<bool> _wSys(std::uint8_t command, std::uint32_t rgb);
};

} // namespace pttkeys

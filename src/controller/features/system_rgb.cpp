// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/system_rgb.h"

#include "controller/features/device_settings.h"
#include "controller/home_controller.h"

namespace pttkeys {

namespace {
constexpr std::uint8_t kBtRgb = 0x17;
constexpr std::uint8_t kUsbRgb = 0x18;
constexpr std::uint8_t kChargingRgb = 0x19;
constexpr std::uint8_t kFullChargeRgb = 0x1A;

protocol::Request statusColourRequest(std::uint8_t command, std::uint32_t rgb) {
    switch (command) {
    case kBtRgb:
        return protocol::writeBtRgbRequest(rgb);
    case kUsbRgb:
        return protocol::writeUsbRgbRequest(rgb);
    case kChargingRgb:
        return protocol::writeChargingRgbRequest(rgb);
    default:
        return protocol::writeFullChargeRgbRequest(rgb);
    }
}
} // namespace

SystemRgb::SystemRgb(HomeController& home) : Feature(home) {}

void SystemRgb::setColor(Field field, std::uint32_t rgb) {
    SystemRgbConfig config = systemRgb();
    config.*field = rgb & 0xFFFFFF;
    systemRgb.set(config);
    emit changed();
}

QCoro::Task<bool> SystemRgb::_wSys(std::uint8_t command, std::uint32_t rgb) {
    // No open here: the link opens the handle inside the queued operation and
    // ends it without traffic when that fails.
    auto op = link_.send(statusColourRequest(command, rgb),
                         QStringLiteral("ws%1").arg(static_cast<int>(command)));
    co_return co_await op;
}

QCoro::Task<bool> SystemRgb::writeBtRgb() {
    auto op = _wSys(kBtRgb, systemRgb().btRgb);
    co_return co_await op;
}

QCoro::Task<bool> SystemRgb::writeUsbRgb() {
    auto op = _wSys(kUsbRgb, systemRgb().usbRgb);
    co_return co_await op;
}

QCoro::Task<bool> SystemRgb::writeChargingRgb() {
    auto op = _wSys(kChargingRgb, systemRgb().chargingRgb);
    co_return co_await op;
}

QCoro::Task<bool> SystemRgb::writeFullChargeRgb() {
    auto op = _wSys(kFullChargeRgb, systemRgb().fullChargeRgb);
    co_return co_await op;
}

QCoro::Task<bool> SystemRgb::writeAllSystemRgb() {
    auto bt = writeBtRgb();
    if (!co_await bt)
        co_return false;
    auto usb = writeUsbRgb();
    if (!co_await usb)
        co_return false;
    auto charging = writeChargingRgb();
    if (!co_await charging)
        co_return false;
    auto full = writeFullChargeRgb();
    co_return co_await full;
}

QCoro::Task<bool> SystemRgb::saveSystemRgb() {
    auto writes = writeAllSystemRgb();
    if (!co_await writes)
        co_return false;
    auto flashSave = home_.deviceSettings().saveSettings();
    co_return co_await flashSave;
}

} // namespace pttkeys

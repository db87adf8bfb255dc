// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/system_rgb.h"

#include "controller/device_link.h"
#include "controller/model/written_values.h"

namespace pttkeys {

namespace {
// Holds the four status-light colours in the layered config_ and sends them to the device as one
// frame per colour. Each change to config_ is followed by touched(), which copies the result into
// the observables. Both save paths, writeEdits and saveSystemRgb, go through writeColors to
// writeAllSystemRgb, and the edits count as saved only once the returned markSaved runs. Since
// nothing can be read back, remembered colours come from WrittenValues, when it signals loaded or
// after forgetDevice.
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

SystemRgb::SystemRgb(FeatureHost& host, QObject* parent) : Feature(host, parent) {
    tellChangesOf(systemRgb_);
    tellChangesOf(edited_);
    tellChangesOf(written_);
    connect(&host.writtenValues(), &WrittenValues::loaded, this, &SystemRgb::takeWrittenValues);
}

// `editsToo` is false when frames went out but the store is still to come, so editsChanged waits
// for markSaved.
void SystemRgb::touched(bool editsToo) {
    {
        const Batch batch(*this);
        systemRgb_.set(config_.shownOr(SystemRgbConfig{}));
        edited_.set(config_.edited());
        written_.set(config_.known());
    }
    if (editsToo)
        emit editsChanged();
}

void SystemRgb::takeWrittenValues() {
    // Colours already known for this device win over remembered ones, so a late loaded signal
    // cannot replace what was just written.
    if (config_.known())
        return;
    if (const auto written = host_.writtenValues().statusColors()) {
        config_.read(*written);
        touched(true);
    }
}

void SystemRgb::forgetDevice() {
    // Must come first: takeWrittenValues returns at once while a device value is known.
    config_.device.reset();
    takeWrittenValues();
    touched(true);
}

void SystemRgb::setColor(Field field, std::uint32_t rgb) {
    SystemRgbConfig config = systemRgb();
    // Only the low 24 bits are kept: 0x12FF8000 becomes 0xFF8000. The edit is a whole record, so
    // the other three colours stay as shown.
    config.*field = rgb & 0xFFFFFF;
    config_.setEdit(config);
    touched(true);
}

void SystemRgb::discardEdits(int /*button*/) {
    if (!config_.edited())
        return;
    config_.discard();
    touched(true);
}

QCoro::Task<std::optional<WrittenEdits>> SystemRgb::writeEdits(int /*button*/) {
    // An empty result means nothing to write; nullopt would report a failed write.
    if (!config_.edited())
        co_return WrittenEdits{};
    auto writing = writeColors(systemRgb());
    co_return co_await writing;
}

QCoro::Task<std::optional<WrittenEdits>> SystemRgb::writeColors(SystemRgbConfig colors) {
    auto writes = writeAllSystemRgb(colors);
    if (!co_await writes)
        co_return std::nullopt;
    // The device cannot report its status colours: nothing to read back.
    WrittenEdits written;
    // Captures the colours by value because it runs after this coroutine has ended, and must mark
    // what was sent, not what is shown by then.
    written.markSaved = [this, colors] {
        config_.saved(colors);
        touched(true);
    };
    co_return written;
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

// Takes a copy, so edits made while it waits do not mix into the frames. If the charging frame
// fails, the Bluetooth and USB colours have already gone out, but nothing is recorded as sent or
// remembered.
QCoro::Task<bool> SystemRgb::writeAllSystemRgb(SystemRgbConfig colors) {
    auto learning = host_.writtenValues().learnDevice();
    co_await learning;
    auto bt = _wSys(kBtRgb, colors.btRgb);
    if (!co_await bt)
        co_return false;
    auto usb = _wSys(kUsbRgb, colors.usbRgb);
    if (!co_await usb)
        co_return false;
    auto charging = _wSys(kChargingRgb, colors.chargingRgb);
    if (!co_await charging)
        co_return false;
    auto full = _wSys(kFullChargeRgb, colors.fullChargeRgb);
    if (!co_await full)
        co_return false;
    // All four are on the device now; they cannot be read back, so the tool
    // keeps them for this device.
    config_.sent(colors);
    host_.writtenValues().rememberStatusColors(colors);
    touched(false);
    co_return true;
}

QCoro::Task<bool> SystemRgb::saveSystemRgb() {
    // "Write All" writes the four colours even when none was edited.
    auto saving = storeAndMarkSaved(writeColors(systemRgb()));
    co_return co_await saving;
}

} // namespace pttkeys

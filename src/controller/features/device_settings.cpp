// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/device_settings.h"

#include "controller/decimal_text.h"
#include "controller/device_link.h"
#include "controller/logging.h"
#include "controller/model/written_values.h"
#include "controller/precise_pause.h"
#include "controller/translate.h"
#include "protocol/device_settings.h"

#include <algorithm>
#include <limits>

namespace pttkeys {

// Only the observables are watched for changes. The layered values behind three of them (power_,
// name_, shutdown_) are not, so a change in a layer reaches the screen only once showValues() has
// copied it over; whoever alters a layer has to call showValues() or touched() afterwards.
DeviceSettings::DeviceSettings(FeatureHost& host, QObject* parent) : Feature(host, parent) {
    tellChangesOf(btAddress_);
    tellChangesOf(blePower_);
    tellChangesOf(bleName_);
    tellChangesOf(autoShutdown_);
}

// The fallbacks 5, empty and 0 match the observables' starting values and those of deviceValues();
// change them together. The address is missing here because it has no edit layer.
void DeviceSettings::showValues() {
    const Batch batch(*this);
    blePower_.set(power_.shownOr(5));
    bleName_.set(name_.shownOr(QString()));
    autoShutdown_.set(shutdown_.shownOr(0));
}

// Pass true where the set of edits may have changed, as after an edit, a discard or a write, so
// that editsChanged goes out once the shown values are up to date. A power read passes false.
void DeviceSettings::touched(bool editsToo) {
    showValues();
    if (editsToo)
        emit editsChanged();
}

bool DeviceSettings::hasEdits(int /*button*/) const {
    return power_.edited() || name_.edited() || shutdown_.edited();
}

void DeviceSettings::discardEdits(int /*button*/) {
    if (!hasEdits())
        return;
    // Dropping the edits uncovers the device's values: with 3 read and 4 edited, the screen goes
    // back to 3, or to 5 if no power was ever read.
    power_.discard();
    name_.discard();
    shutdown_.discard();
    touched(true);
}

// Only the device side of each layer is reset, so an edited name stays on screen while an unedited
// one becomes empty.
void DeviceSettings::forgetDevice() {
    power_.device.reset();
    name_.device.reset();
    shutdown_.device.reset();
    nameCut_ = false;
    {
        // The inner block ends the batch before editsChanged is emitted.
        const Batch batch(*this);
        btAddress_.set(QString());
        showValues();
    }
    emit editsChanged();
}

// Each write waits for the one before it. The first failure ends the save with false, so later
// edits are not sent and no restart follows.
QCoro::Task<bool> DeviceSettings::saveEdits(int /*button*/) {
    if (shutdown_.edited()) {
        // Brings the edit into range before it is sent, as a save can come while the field still
        // holds raw typing: 70000 becomes 65535 here, and writeAutoShutdown() then sends that
        // shown value.
        finishAutoShutdownEditing();
        auto write = writeAutoShutdown();
        if (!co_await write)
            co_return false;
    }
    bool restart = false;
    if (power_.edited()) {
        auto write = writeBlePower();
        if (!co_await write)
            co_return false;
        restart = true;
    }
    if (name_.edited()) {
        auto write = writeBleName(bleName());
        if (!co_await write)
            co_return false;
        restart = true;
    }
    // An auto-shutdown edit alone leaves the flag false and ends without a restart; power and name
    // together share a single one.
    if (restart) {
        auto restarting = restartDevice();
        co_return co_await restarting;
    }
    co_return true;
}

std::optional<QString> DeviceSettings::wholeBleName() const {
    if (nameCut_)
        return std::nullopt;
    return deviceValues().bleName;
}

QCoro::Task<bool> DeviceSettings::readBtAddress() {
    return readInto(protocol::readBtAddressRequest(), QStringLiteral("0x03"),
                    protocol::parseBtAddressReply, [this](const std::string& address) {
                        // The address is stored first because the log line and setDeviceAddress()
                        // below both read it back through btAddress().
                        btAddress_.set(QString::fromStdString(address));
                        logLine(QStringLiteral("BT addr: ") + btAddress());
                        // The values this tool wrote to this device before come back.
                        host_.writtenValues().setDeviceAddress(btAddress());
                    });
}

QCoro::Task<bool> DeviceSettings::readBlePower() {
    return readInto(protocol::readBlePowerRequest(), QStringLiteral("0x1Fr"),
                    protocol::parseBlePowerReply, [this](int power) {
                        power_.read(power);
                        logLine(QStringLiteral("BLE power: %1").arg(power));
                        touched(false);
                    });
}

QCoro::Task<bool> DeviceSettings::readBleName() {
    // The handler gets only what the parser returns, not the raw reply, so the cut flag has to
    // travel with the name.
    struct NameRead {
        std::string name;
        bool cut;
    };
    const auto parse = [](const protocol::Bytes& reply) -> std::optional<NameRead> {
        auto name = protocol::parseBleNameReply(reply);
        if (!name)
            return std::nullopt;
        return NameRead{std::move(*name), protocol::isBleNameReplyCut(reply)};
    };
    return readInto(
        protocol::readBleNameRequest(), QStringLiteral("0x20r"), parse,
        [this](const NameRead& got) {
            // Bytes 1..127 get here, one character each.
            const QString read =
                QString::fromLatin1(got.name.data(), static_cast<qsizetype>(got.name.size()));
            name_.read(read);
            // nameCut_ is a plain bool that no observable watches. If a cut and a whole read give
            // the same visible text, bleName_ stays equal, and only this call reports that
            // bleNameCut() changed.
            if (nameCut_ != got.cut) {
                nameCut_ = got.cut;
                noteChange();
            }
            logLine(QStringLiteral("BLE name: ") + read +
                    (got.cut ? QStringLiteral(" (cut at a byte above 127)") : QString()));
            showValues();
        });
}

QCoro::Task<bool> DeviceSettings::readAutoShutdown() {
    return readInto(protocol::readAutoShutdownRequest(), QStringLiteral("0x1Cr"),
                    protocol::parseAutoShutdownReply, [this](int seconds) {
                        shutdown_.read(seconds);
                        showValues();
                        logLine(QStringLiteral("0x1Cr: val=%1").arg(seconds));
                    });
}

// An unread value cannot be told from a read one here: before any read the result is 5, an empty
// name and 0.
DeviceSettings::Values DeviceSettings::deviceValues() const {
    return {power_.device.value_or(5), name_.device.value_or(QString()),
            shutdown_.device.value_or(0)};
}

QCoro::Task<bool> DeviceSettings::writeBlePower() {
    auto op = writeBlePower(blePower());
    co_return co_await op;
}

QCoro::Task<bool> DeviceSettings::writeAutoShutdown() {
    auto op = writeAutoShutdown(autoShutdown());
    co_return co_await op;
}

QCoro::Task<bool> DeviceSettings::writeBlePower(int level) {
    // Clamped before the request is built, so the bytes sent, the log line and the remembered
    // value all agree.
    level = protocol::clampBlePower(level);
    auto op =
        link_.send(protocol::writeBlePowerRequest(level), QStringLiteral("0x1Fw"), [this, level] {
            logLine(QStringLiteral("BLE power: written %1").arg(level));
            power_.wrote(level);
            touched(true);
        });
    co_return co_await op;
}

// The name is taken by value because callers pass bleName(), a reference into bleName_, whose
// content can change while this coroutine is suspended. The callback keeps its own copy for the
// same reason.
QCoro::Task<bool> DeviceSettings::writeBleName(QString name) {
    auto op = link_.send(protocol::writeBleNameRequest(name.toStdU16String()),
                         QStringLiteral("0x20w"), [this, name] {
                             // The field keeps the name as typed, characters the
                             // device cannot store included, until the next read
                             // shows what it kept.
                             name_.wrote(name);
                             // The name just sent is known in full, so wholeBleName() returns it
                             // again even after a cut read.
                             nameCut_ = false;
                             logLine(QStringLiteral("BLE name: written ") + name);
                             touched(true);
                         });
    co_return co_await op;
}

QCoro::Task<bool> DeviceSettings::writeAutoShutdown(std::int64_t seconds) {
    auto op = link_.send(protocol::writeAutoShutdownRequest(seconds), QStringLiteral("0x1Cw"),
                         [this, seconds] {
                             // Remembers the clamped number rather than the argument: 70000 is
                             // kept as 65535 and -5 as 0.
                             shutdown_.wrote(protocol::clampAutoShutdown(seconds));
                             touched(true);
                         });
    co_return co_await op;
}

// The level is kept as given; clamping waits for writeBlePower(int). Setting the value already
// shown creates no edit.
void DeviceSettings::setBlePower(int level) {
    if (level == blePower())
        return;
    power_.setEdit(level);
    touched(true);
}

void DeviceSettings::editBleName(const QString& name) {
    // Kept as typed until the save writes it.
    if (name == bleName())
        return;
    name_.setEdit(name);
    touched(true);
}

int DeviceSettings::autoShutdownFromText(const QString& text) {
    const std::int64_t value = parseDecimal(text).value_or(0);
    // Clamping before the cast keeps a large number from wrapping: a parsed 3000000000 becomes
    // 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// The 0..65535 range is not applied while typing, so 70000 stays visible until
// finishAutoShutdownEditing() runs.
void DeviceSettings::setAutoShutdownFromText(const QString& text) {
    const int seconds = autoShutdownFromText(text);
    if (seconds == autoShutdown())
        return;
    shutdown_.setEdit(seconds);
    touched(true);
}

void DeviceSettings::finishAutoShutdownEditing() {
    // The write clamps the same way, so the device gets what is shown.
    const int seconds = protocol::clampAutoShutdown(autoShutdown());
    // A value already in range, such as 300, returns here and so creates no edit.
    if (seconds == autoShutdown())
        return;
    shutdown_.setEdit(seconds);
    touched(true);
}

QCoro::Task<bool> DeviceSettings::restartDevice() {
    auto op = link_.send(protocol::restartDeviceRequest(), QStringLiteral("0xE1"));
    co_return co_await op;
}

QCoro::Task<bool> DeviceSettings::shutdownDevice() {
    auto op = link_.send(protocol::shutdownDeviceRequest(), QStringLiteral("0xE2"),
                         [] { logLine(QStringLiteral("0xE2: shutdown sent")); });
    co_return co_await op;
}

QCoro::Task<bool> DeviceSettings::saveSettings() {
    // Uses runHidOp() instead of send() so that opening, pause and exchange form one operation. A
    // failed opening returns before the pause is spent.
    auto op = link_.runHidOp([this](HidDevice& device) -> QCoro::Task<bool> {
        auto opening = link_.openHidDevice();
        if (!co_await opening)
            co_return false;
        // The firmware needs a moment to settle the writes that came just
        // before; the pause sits inside the operation so nothing overtakes it.
        auto pausing = pauseAtLeast(link_.timing().flashPause);
        co_await pausing;
        logLine(QStringLiteral("0xB0: saving..."));
        auto send =
            DeviceLink::exchangeIn(device, protocol::saveSettingsRequest(), QStringLiteral("0xB0"));
        const std::optional<protocol::Bytes> sent = co_await send;
        // Having a reply is enough here; its bytes are not examined, unlike in factoryReset().
        if (!sent)
            co_return false;
        logLine(QStringLiteral("0xB0: done"));
        co_return true;
    });
    co_return co_await op;
}

// Writes the shown power even when nothing was edited, whereas saveEdits() skips unedited values.
QCoro::Task<bool> DeviceSettings::saveBlePowerAndRestart() {
    auto write = writeBlePower();
    if (!co_await write)
        co_return false;
    auto restart = restartDevice();
    co_return co_await restart;
}

QCoro::Task<bool> DeviceSettings::saveBleNameAndRestart() {
    auto write = writeBleName(bleName());
    if (!co_await write)
        co_return false;
    auto restart = restartDevice();
    co_return co_await restart;
}

QCoro::Task<bool> DeviceSettings::factoryReset() {
    // Its own body: the outcome is told whichever way the exchange went.
    auto op = link_.runHidOp([this](HidDevice& device) -> QCoro::Task<bool> {
        auto opening = link_.openHidDevice();
        const bool opened = co_await opening;
        // Stays empty when the device did not open or the exchange failed, so both cases join an
        // unconfirmed reply in the one failure branch below.
        std::optional<protocol::Bytes> reply;
        if (opened) {
            auto exchange = DeviceLink::exchangeIn(device, protocol::factoryResetRequest(),
                                                   QStringLiteral("0xB1"));
            reply = co_await exchange;
        }
        if (!reply || !protocol::isFactoryResetConfirmed(*reply)) {
            host_.showToast(translated("Factory reset failed!"), ToastKind::failure);
            co_return false;
        }
        host_.showToast(translated("Factory reset successful!"), ToastKind::success);
        // The screen still shows the values from before the reset: the host
        // queues the reads behind this operation (never awaited in it).
        host_.deviceWasReset();
        co_return true;
    });
    co_return co_await op;
}

// Nobody awaits these tasks, so their bool results are dropped; the values arrive through each
// read's handler.
void DeviceSettings::readDeviceTabSettings() {
    startDetached(readBtAddress());
    startDetached(readBlePower());
    startDetached(readBleName());
    startDetached(readAutoShutdown());
}

} // namespace pttkeys

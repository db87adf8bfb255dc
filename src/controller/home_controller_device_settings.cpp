/*
 * Reads and writes the settings that belong to the whole device (Bluetooth address, BLE power, BLE
 * name, auto-shutdown time) and sends the save, restart, shutdown and factory reset commands. Each
 * exchange is a body handed to runHidOp, so it waits its turn behind other device work and yields
 * a bool for success. Reads put the parsed value into a controller field such as blePower; writes
 * take theirs from such a field or from an argument. Sequences such as saveBlePowerAndRestart
 * await one queued step after another from outside the queue, because a body awaiting another
 * queued operation would block itself.
 */
#include "controller/decimal_text.h"
#include "controller/device_exchange.h"
#include "controller/home_controller.h"
#include "controller/logging.h"
#include "controller/translate.h"
#include "protocol/device_settings.h"

#include <QCoroTimer>
#include <algorithm>
#include <limits>

namespace pttkeys {

using namespace std::chrono_literals;

namespace {
// The value of selectedTab at which a factory reset also repeats the reads of
// readDeviceTabSettings.
constexpr int kDeviceTab = 5;
} // namespace

QCoro::Task<bool> HomeController::readBtAddress() {
    auto op = runHidOp([this](HidDevice& device) -> QCoro::Task<bool> {
        auto exchange =
            exchangeReply(*this, device, protocol::readBtAddressRequest(), QStringLiteral("0x03"));
        const auto reply = co_await exchange;
        // A missing reply and one that does not parse both become nullopt, so the single test
        // below covers them, and btAddress keeps its earlier value.
        const auto address = reply ? protocol::parseBtAddressReply(*reply) : std::nullopt;
        if (!address)
            co_return false;
        btAddress.set(QString::fromStdString(*address));
        logLine(QStringLiteral("BT addr: ") + btAddress());
        co_return true;
    });
    co_return co_await op;
}

QCoro::Task<bool> HomeController::readBlePower() {
    auto op = runHidOp([this](HidDevice& device) -> QCoro::Task<bool> {
        // The label tells this read apart in the log from the write of the same setting, which
        // uses 0x1Fw.
        auto exchange =
            exchangeReply(*this, device, protocol::readBlePowerRequest(), QStringLiteral("0x1Fr"));
        const auto reply = co_await exchange;
        const auto power = reply ? protocol::parseBlePowerReply(*reply) : std::nullopt;
        if (!power)
            co_return false;
        blePower.set(*power);
        logLine(QStringLiteral("BLE power: %1").arg(*power));
        co_return true;
    });
    co_return co_await op;
}

QCoro::Task<bool> HomeController::readBleName() {
    auto op = runHidOp([this](HidDevice& device) -> QCoro::Task<bool> {
        auto exchange =
            exchangeReply(*this, device, protocol::readBleNameRequest(), QStringLiteral("0x20r"));
        const auto reply = co_await exchange;
        const auto name = reply ? protocol::parseBleNameReply(*reply) : std::nullopt;
        if (name) {
            // Only bytes 1..127 get here, so Latin-1 maps them one to one.
            bleName.set(QString::fromLatin1(name->data(), static_cast<qsizetype>(name->size())));
            logLine(QStringLiteral("BLE name: ") + bleName());
        }
        // The name field is re-created from the value, so the screen is told
        // whatever the outcome.
        update();
        // False means no name could be parsed; bleName then still holds what it held before.
        co_return name.has_value();
    });
    co_return co_await op;
}

QCoro::Task<bool> HomeController::readAutoShutdown() {
    auto op = runHidOp([this](HidDevice& device) -> QCoro::Task<bool> {
        auto exchange = exchangeReply(*this, device, protocol::readAutoShutdownRequest(),
                                      QStringLiteral("0x1Cr"));
        const auto reply = co_await exchange;
        const auto seconds = reply ? protocol::parseAutoShutdownReply(*reply) : std::nullopt;
        if (seconds) {
            autoShutdown.set(*seconds);
            logLine(QStringLiteral("0x1Cr: val=%1").arg(*seconds));
        }
        // Runs after a failed read as well, when autoShutdown still has its earlier value.
        update();
        co_return seconds.has_value();
    });
    co_return co_await op;
}

QCoro::Task<bool> HomeController::writeBlePower() {
    // The level is clamped and fixed before the operation is queued, so an edit of blePower made
    // while the write waits does not change what is sent.
    const int level = protocol::clampBlePower(blePower());
    auto op = runHidOp([this, level](HidDevice& device) -> QCoro::Task<bool> {
        auto send = sendUnanswered(*this, device, protocol::writeBlePowerRequest(level),
                                   QStringLiteral("0x1Fw"));
        if (!co_await send)
            co_return false;
        logLine(QStringLiteral("BLE power: written %1").arg(blePower()));
        co_return true;
    });
    co_return co_await op;
}

// The name is taken by value and copied into the body: the coroutine suspends while the operation
// waits, and a reference to the caller's string could be dead by the time the body runs.
QCoro::Task<bool> HomeController::writeBleName(QString name) {
    auto op = runHidOp([this, name](HidDevice& device) -> QCoro::Task<bool> {
        auto send =
            sendUnanswered(*this, device, protocol::writeBleNameRequest(name.toStdU16String()),
                           QStringLiteral("0x20w"));
        // A failed send returns before bleName is touched, so the field changes only for a name
        // that went out.
        if (!co_await send)
            co_return false;
        // The field keeps the name as typed, characters the device cannot
        // store included, until the next read shows what it kept.
        bleName.set(name);
        logLine(QStringLiteral("BLE name: written ") + name);
        co_return true;
    });
    co_return co_await op;
}

QCoro::Task<bool> HomeController::writeAutoShutdown() {
    const std::int64_t seconds = autoShutdown();
    // This body is no coroutine itself; it hands back the task of sendUnanswered, which is enough
    // because nothing has to follow the send.
    auto op = runHidOp([this, seconds](HidDevice& device) {
        return sendUnanswered(*this, device, protocol::writeAutoShutdownRequest(seconds),
                              QStringLiteral("0x1Cw"));
    });
    co_return co_await op;
}

// Text that parseDecimal cannot turn into a number counts as 0. The value is clamped before the
// cast so that it cannot wrap: with a 32-bit int, 3000000000 becomes 2147483647. This only sets
// the field; writeAutoShutdown sends it.
void HomeController::setAutoShutdownFromText(const QString& text) {
    const std::int64_t value = parseDecimal(text).value_or(0);
    autoShutdown.set(static_cast<int>(std::clamp<std::int64_t>(
        value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

// Yields the result of the send and adds no wait for the device to come back, so later operations
// must cope with a device that is still restarting.
QCoro::Task<bool> HomeController::restartDevice() {
    auto op = runHidOp([this](HidDevice& device) {
        return sendUnanswered(*this, device, protocol::restartDeviceRequest(),
                              QStringLiteral("0xE1"));
    });
    co_return co_await op;
}

QCoro::Task<bool> HomeController::shutdownDevice() {
    auto op = runHidOp([this](HidDevice& device) -> QCoro::Task<bool> {
        auto send = sendUnanswered(*this, device, protocol::shutdownDeviceRequest(),
                                   QStringLiteral("0xE2"));
        if (!co_await send)
            co_return false;
        logLine(QStringLiteral("0xE2: shutdown sent"));
        co_return true;
    });
    co_return co_await op;
}

// Stores what earlier writes have sent, so those writes must be awaited or queued before this is
// called, as saveKeyModeConfig does.
QCoro::Task<bool> HomeController::saveSettings() {
    auto op = runHidOp([this](HidDevice& device) -> QCoro::Task<bool> {
        // A failed open ends the save here, before the pause and with nothing sent.
        auto opening = openHidDevice();
        if (!co_await opening)
            co_return false;
        // The firmware needs a moment to settle the writes that came just
        // before; the pause sits inside the operation so nothing overtakes it.
        co_await QCoro::sleepFor(300ms);
        logLine(QStringLiteral("0xB0: saving..."));
        auto send =
            sendUnanswered(*this, device, protocol::saveSettingsRequest(), QStringLiteral("0xB0"));
        if (!co_await send)
            co_return false;
        logLine(QStringLiteral("0xB0: done"));
        co_return true;
    });
    co_return co_await op;
}

// The restart is queued only once the write has succeeded, so a failed write leaves the device
// running. The two are separate operations: others already waiting in the queue run between them.
QCoro::Task<bool> HomeController::saveBlePowerAndRestart() {
    auto write = writeBlePower();
    if (!co_await write)
        co_return false;
    auto restart = restartDevice();
    co_return co_await restart;
}

// Sends the name that bleName holds at the call, so an edited name has to be put in the field
// first. As with the power, a failed write means no restart.
QCoro::Task<bool> HomeController::saveBleNameAndRestart() {
    auto write = writeBleName(bleName());
    if (!co_await write)
        co_return false;
    auto restart = restartDevice();
    co_return co_await restart;
}

// True means the device confirmed the reset. It says nothing about the follow-up reads, which are
// only started here and run after this body has returned.
QCoro::Task<bool> HomeController::factoryReset() {
    auto op = runHidOp([this](HidDevice& device) -> QCoro::Task<bool> {
        auto exchange =
            exchangeReply(*this, device, protocol::factoryResetRequest(), QStringLiteral("0xB1"));
        const auto reply = co_await exchange;
        // No reply and a reply without confirmation are treated alike: a failure toast, and no
        // value is read again.
        if (!reply || !protocol::isFactoryResetConfirmed(*reply)) {
            showToast(translated("Factory reset failed!"), ToastKind::failure);
            co_return false;
        }
        showToast(translated("Factory reset successful!"), ToastKind::success);
        // Follow-ups are queued behind this operation, never awaited in it.
        startDetached(getSetting());
        if (productType() == 6) {
            // The screen still shows the values from before the reset; read
            // again what the visible tab shows so it matches the device.
            startDetached(_readSettings());
            // _readSettings does not cover the values of this tab, so they need reads of their
            // own.
            if (selectedTab() == kDeviceTab)
                readDeviceTabSettings();
        }
        co_return true;
    });
    co_return co_await op;
}

// Starts four separate operations in this order and returns without waiting. Their results are
// dropped, and one that fails does not keep the next from running.
void HomeController::readDeviceTabSettings() {
    startDetached(readBtAddress());
    startDetached(readBlePower());
    startDetached(readBleName());
    startDetached(readAutoShutdown());
}

} // namespace pttkeys

// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/key_lighting.h"

#include "controller/features/device_settings.h"
#include "controller/home_controller.h"
#include "controller/logging.h"
#include "protocol/key_lighting.h"
#include "protocol/reply.h"

namespace pttkeys {

KeyLighting::KeyLighting(HomeController& home) : Feature(home) {}

QStringList KeyLighting::rgbModeNames() {
    return {QStringLiteral("Off"),
            QStringLiteral("Press On (Fixed)"),
            QStringLiteral("Press On (Random)"),
            QStringLiteral("Always On (Random Press)"),
            QStringLiteral("Always On (Fixed)"),
            QStringLiteral("Gradient (Fixed)"),
            QStringLiteral("Gradient (Random Press)"),
            QStringLiteral("Breathing (Fixed)"),
            QStringLiteral("Breathing (Random Press)")};
}

std::uint8_t KeyLighting::buttonIndex() const {
    // These commands take the index from 0, unchanged.
    return static_cast<std::uint8_t>(home_.currentButton());
}

// ---- setters -------------------------------------------------------------------

void KeyLighting::setRgbMode(int mode) {
    rgbMode.set(mode);
    emit changed();
}

void KeyLighting::setRgbColor(const RgbColor& color) {
    rgbColor.set(color);
    emit changed();
}

void KeyLighting::setRgbBrightness(int level) {
    rgbBrightness.set(protocol::clampRgbBrightness(level));
    emit changed();
}

void KeyLighting::setRgbDelay(int delayMs) {
    rgbDelay.set(protocol::clampRgbDelay(delayMs));
    emit changed();
}

// ---- reads ---------------------------------------------------------------------

QCoro::Task<void> KeyLighting::readForButton() {
    auto mode = readRgbMode();
    co_await mode;
    auto color = getRgbSetting();
    co_await color;
    auto brightness = readRgbBrightness();
    co_await brightness;
    auto delay = readRgbDelay();
    co_await delay;
}

QCoro::Task<bool> KeyLighting::readRgbMode() {
    auto apply = [this](const protocol::Bytes& reply) {
        const auto mode = protocol::parseRgbModeReply(reply);
        if (!mode)
            return false;
        rgbMode.set(*mode);
        emit changed();
        return true;
    };
    auto op = link_.read(protocol::readRgbModeRequest(buttonIndex()), QStringLiteral("0x14r"),
                         std::move(apply));
    co_return co_await op;
}

QCoro::Task<bool> KeyLighting::getRgbSetting() {
    auto apply = [this](const protocol::Bytes& reply) {
        const auto colour = protocol::parseRgbSettingReply(reply);
        if (!colour)
            return false;
        rgbColor.set(RgbColor::fromBytes(*colour));
        emit changed();
        return true;
    };
    auto op = link_.read(protocol::getRgbSettingRequest(buttonIndex()), QStringLiteral("0x15r"),
                         std::move(apply));
    co_return co_await op;
}

QCoro::Task<bool> KeyLighting::readRgbBrightness() {
    auto apply = [this](const protocol::Bytes& reply) {
        // The parser already keeps the level in 1..10 (0 -> 1).
        const auto level = protocol::parseRgbBrightnessReply(reply);
        if (!level)
            return false;
        rgbBrightness.set(*level);
        emit changed();
        return true;
    };
    auto op = link_.read(protocol::readRgbBrightnessRequest(buttonIndex()), QStringLiteral("0x1Br"),
                         std::move(apply));
    co_return co_await op;
}

QCoro::Task<bool> KeyLighting::readRgbDelay() {
    auto apply = [this](const protocol::Bytes& reply) {
        const auto delay = protocol::parseRgbDelayReply(reply);
        if (!delay) {
            const bool ok = protocol::reply::_ok(reply, protocol::kDirRead, 0x16);
            logLine(QStringLiteral("0x16r: ok=%1 len=%2")
                        .arg(ok ? QStringLiteral("true") : QStringLiteral("false"))
                        .arg(reply.size()));
            return false;
        }
        // Stored as reported, 0 included; the write sends at least 1.
        rgbDelay.set(*delay);
        logLine(QStringLiteral("0x16r: val=%1").arg(*delay));
        emit changed();
        return true;
    };
    auto op = link_.read(protocol::readRgbDelayRequest(buttonIndex()), QStringLiteral("0x16r"),
                         std::move(apply));
    co_return co_await op;
}

// ---- writes --------------------------------------------------------------------

QCoro::Task<bool> KeyLighting::writeWhenRun(std::uint8_t button, RequestBuilder build,
                                            QString tag) {
    auto op = link_.runHidOp([this, button, build = std::move(build),
                              tag = std::move(tag)](HidDevice& device) -> QCoro::Task<bool> {
        auto opening = link_.openHidDevice();
        if (!co_await opening)
            co_return false;
        auto exchange = DeviceLink::exchangeIn(device, build(button), tag);
        const std::optional<protocol::Bytes> sent = co_await exchange;
        co_return sent.has_value();
    });
    co_return co_await op;
}

QCoro::Task<bool> KeyLighting::writeRgbModeFor(std::uint8_t button) {
    // The stored number goes out as it is, even one above the known effects.
    auto op = writeWhenRun(
        button,
        [this](std::uint8_t b) {
            return protocol::writeRgbModeRequest(b, static_cast<std::uint8_t>(rgbMode()));
        },
        QStringLiteral("0x14w"));
    co_return co_await op;
}

QCoro::Task<bool> KeyLighting::sendRgbSettingFor(std::uint8_t button) {
    auto op = writeWhenRun(
        button,
        [this](std::uint8_t b) { return protocol::sendRgbSettingRequest(b, rgbColor().toBytes()); },
        QStringLiteral("0x15w"));
    co_return co_await op;
}

QCoro::Task<bool> KeyLighting::writeRgbBrightnessFor(std::uint8_t button) {
    auto op = writeWhenRun(
        button,
        [this](std::uint8_t b) { return protocol::writeRgbBrightnessRequest(b, rgbBrightness()); },
        QStringLiteral("0x1Bw"));
    co_return co_await op;
}

QCoro::Task<bool> KeyLighting::writeRgbDelayFor(std::uint8_t button) {
    // A reported 0 goes out as 1: the request keeps the delay in 1..65535.
    auto op = writeWhenRun(
        button, [this](std::uint8_t b) { return protocol::writeRgbDelayRequest(b, rgbDelay()); },
        QStringLiteral("0x16w"));
    co_return co_await op;
}

QCoro::Task<bool> KeyLighting::writeRgbMode() {
    auto op = writeRgbModeFor(buttonIndex());
    co_return co_await op;
}

QCoro::Task<bool> KeyLighting::sendRgbSetting() {
    auto op = sendRgbSettingFor(buttonIndex());
    co_return co_await op;
}

QCoro::Task<bool> KeyLighting::writeRgbBrightness() {
    auto op = writeRgbBrightnessFor(buttonIndex());
    co_return co_await op;
}

QCoro::Task<bool> KeyLighting::writeRgbDelay() {
    auto op = writeRgbDelayFor(buttonIndex());
    co_return co_await op;
}

QCoro::Task<bool> KeyLighting::saveRgbSettings() {
    // One button for the whole save, even if another is chosen meanwhile.
    const std::uint8_t button = buttonIndex();
    auto mode = writeRgbModeFor(button);
    if (!co_await mode)
        co_return false;
    auto color = sendRgbSettingFor(button);
    if (!co_await color)
        co_return false;
    auto brightness = writeRgbBrightnessFor(button);
    if (!co_await brightness)
        co_return false;
    auto delay = writeRgbDelayFor(button);
    if (!co_await delay)
        co_return false;
    auto flashSave = home_.deviceSettings().saveSettings();
    co_return co_await flashSave;
}

} // namespace pttkeys

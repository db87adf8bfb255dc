// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/key_mode_config.h"

#include "controller/decimal_text.h"
#include "controller/features/device_settings.h"
#include "controller/home_controller.h"
#include "controller/logging.h"
#include "protocol/key_mode.h"
#include "protocol/reply.h"

#include <algorithm>

namespace pttkeys {

namespace {
constexpr std::int64_t kMaxLoopValue = protocol::kMaxLoopValue;
constexpr std::int64_t kDefaultLoopInterval = 100;
constexpr std::int64_t kDefaultLoopCount = 1;
} // namespace

KeyModeConfig::KeyModeConfig(HomeController& home)
    : Feature(home), macroLoopIntervalText(new TextFieldModel(QStringLiteral("100"), this)),
      macroLoopCountText(new TextFieldModel(QStringLiteral("1"), this)) {}

QStringList KeyModeConfig::keyModeNames() {
    return {QStringLiteral("Mode 0: No Send"), QStringLiteral("Mode 1: Press/Release Macro"),
            QStringLiteral("Mode 2: Release Loop (Counted)"),
            QStringLiteral("Mode 3: Toggle Press Loop")};
}

QCoro::Task<void> KeyModeConfig::readForButton() {
    auto read = readKeyMode();
    co_await read;
}

QCoro::Task<bool> KeyModeConfig::readKeyMode() {
    // The button is the one current when the read is asked for, not when
    // its turn in the queue comes.
    const auto button = static_cast<std::uint8_t>(home_.currentButton());
    auto apply = [this](const protocol::Bytes& reply) {
        logLine(QStringLiteral("0x10r: len=%1 raw=%2")
                    .arg(reply.size())
                    .arg(QString::fromStdString(protocol::hexDump(reply))));
        const auto mode = protocol::parseKeyModeReply(reply);
        if (!mode) {
            using namespace protocol::reply;
            logLine(QStringLiteral("0x10r: ok=%1 dir=0x%2 cmd=0x%3 st=0x%4")
                        .arg(_ok(reply, protocol::kDirRead, 0x10) ? "true" : "false")
                        .arg(QString::number(_dir(reply), 16))
                        .arg(QString::number(_cmd(reply), 16))
                        .arg(QString::number(_st(reply), 16)));
            return false;
        }
        keyMode.set(*mode);
        logLine(QStringLiteral("0x10r: mode=%1").arg(*mode));
        emit changed();
        return true;
    };
    auto op =
        link_.read(protocol::readKeyModeRequest(button), QStringLiteral("0x10r"), std::move(apply));
    co_return co_await op;
}

QCoro::Task<bool> KeyModeConfig::writeKeyMode() {
    const auto button = static_cast<std::uint8_t>(home_.currentButton());
    // Any mode byte the device reported goes back as it came, 7 included.
    const auto mode = static_cast<std::uint8_t>(keyMode());
    auto op = link_.send(protocol::writeKeyModeRequest(button, mode), QStringLiteral("0x10w"));
    co_return co_await op;
}

QCoro::Task<bool> KeyModeConfig::writeMacroLoopInterval() {
    const auto button = static_cast<std::uint8_t>(home_.currentButton());
    const auto interval =
        static_cast<std::uint32_t>(std::clamp<std::int64_t>(macroLoopInterval(), 0, kMaxLoopValue));
    auto op = link_.send(protocol::writeMacroLoopIntervalRequest(button, interval),
                         QStringLiteral("0x11w"));
    co_return co_await op;
}

QCoro::Task<bool> KeyModeConfig::writeMacroLoopCount() {
    const auto button = static_cast<std::uint8_t>(home_.currentButton());
    const auto count =
        static_cast<std::uint32_t>(std::clamp<std::int64_t>(macroLoopCount(), 1, kMaxLoopValue));
    auto op =
        link_.send(protocol::writeMacroLoopCountRequest(button, count), QStringLiteral("0x12w"));
    co_return co_await op;
}

void KeyModeConfig::setKeyMode(int mode) {
    keyMode.set(mode);
    emit changed();
}

void KeyModeConfig::setMacroLoopInterval(std::int64_t value) {
    macroLoopInterval.set(std::clamp<std::int64_t>(value, 0, kMaxLoopValue));
    macroLoopIntervalText->setText(QString::number(macroLoopInterval()));
    emit changed();
}

void KeyModeConfig::setMacroLoopCount(std::int64_t value) {
    macroLoopCount.set(std::clamp<std::int64_t>(value, 1, kMaxLoopValue));
    macroLoopCountText->setText(QString::number(macroLoopCount()));
    emit changed();
}

// Rewriting the text on every keystroke would fight the person typing: a
// cleared "100" would come back at once and "250" typed after it would read
// "100250". The text stays as typed until editing ends.
void KeyModeConfig::setMacroLoopIntervalFromText(const QString& text) {
    macroLoopIntervalText->setText(text);
    macroLoopInterval.set(std::clamp<std::int64_t>(
        parseDecimal(text).value_or(kDefaultLoopInterval), 0, kMaxLoopValue));
    emit changed();
}

void KeyModeConfig::setMacroLoopCountFromText(const QString& text) {
    macroLoopCountText->setText(text);
    macroLoopCount.set(
        std::clamp<std::int64_t>(parseDecimal(text).value_or(kDefaultLoopCount), 1, kMaxLoopValue));
    emit changed();
}

void KeyModeConfig::finishLoopTextEditing() {
    macroLoopIntervalText->setText(QString::number(macroLoopInterval()));
    macroLoopCountText->setText(QString::number(macroLoopCount()));
}

QCoro::Task<bool> KeyModeConfig::saveKeyModeConfig() {
    // What the fields show is what goes out: text still being typed is
    // replaced by the number it stands for before anything is written.
    finishLoopTextEditing();
    // Each step waits for the previous one; the first that fails ends the
    // sequence, so a half-written configuration is never stored in flash.
    const int mode = keyMode();
    auto modeWrite = writeKeyMode();
    if (!co_await modeWrite)
        co_return false;
    if (mode > 1) {
        auto intervalWrite = writeMacroLoopInterval();
        if (!co_await intervalWrite)
            co_return false;
    }
    if (mode == 2) {
        auto countWrite = writeMacroLoopCount();
        if (!co_await countWrite)
            co_return false;
    }
    auto flashSave = home_.deviceSettings().saveSettings();
    co_return co_await flashSave;
}

} // namespace pttkeys
